// The frame kept as a picture between paints: it must always look as the frame drawn afresh,
// after new data and after every change that alters it; and the frame through a moved painter.
#include "velograph/view/plot_renderer.h"

#include "velograph/model/plot.h"

#include "paint_compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velograph;
using model::AxisId;

namespace {

using test::difference;

// A plot with every part of the frame: title, axis titles with units, Y1, footnotes, grids, and
// a curve that runs along and across the plot area's edges.
struct FramedPlot {
    model::Plot plot;
    std::shared_ptr<model::Curve> curve;
    QSize size{420, 300};
    double ratio = 1.0;
    QPalette palette;

    FramedPlot()
    {
        model::TextList& t = plot.texts();
        const char* texts[][2] = {{"0", "Title"}, {"1", "Time"}, {"2", "Level"}, {"3", "Other"}, {"7", "s"},
            {"8", "V"}, {"10", "left foot"}, {"11", "centre"}, {"12", "right"}};
        for (const auto& [index, text] : texts)
            t.item(std::size_t(std::atoi(index))).setText(text);
        plot.axis(AxisId::X).setRange({0, 10});
        plot.axis(AxisId::Y).setRange({0, 10});
        plot.axis(AxisId::Y1).setRange({-1, 1});
        plot.axis(AxisId::X).setGrid(2);
        plot.axis(AxisId::Y).setGrid(1);
        curve = plot.curves().add("c", 0, 1, model::SpanSamples(values(0)));
        relayout();
    }
    // Values that touch the top and bottom edges and leave the area on both sides.
    static std::vector<double> values(int phase)
    {
        std::vector<double> y;
        for (int i = -2; i <= 12; ++i)
            y.push_back((i + phase) % 3 == 0 ? 10.0 : (i + phase) % 3 == 1 ? 0.0 : 12.0);
        return y;
    }
    void relayout() { plot.setPlotArea(view::PlotRenderer().layout(plot, QSizeF(size))); }
    QImage paint(view::PlotRenderer& renderer) const { return test::paintPlot(renderer, plot, size, ratio, palette); }
    // What the renderer that keeps the frame paints, twice in a row (the second paint uses the
    // picture), and what one that draws it every time paints.
    void expectSameAsFresh(view::PlotRenderer& keeping, const std::string& what) const
    {
        view::PlotRenderer fresh;
        fresh.setFrameCaching(false);
        const QImage expected = paint(fresh);
        EXPECT_EQ(difference(paint(keeping), expected), "") << what << ", first paint";
        EXPECT_EQ(difference(paint(keeping), expected), "") << what << ", from the kept frame";
    }
};

TEST(FrameCache, KeptFrameLooksAsAFreshOneAfterNewData)
{
    FramedPlot f;
    view::PlotRenderer keeping;
    f.expectSameAsFresh(keeping, "start");
    for (int phase = 1; phase <= 3; ++phase) {
        f.curve->data().setData(phase == 3 ? -1 : 0, 1, model::SpanSamples(FramedPlot::values(phase)));
        f.expectSameAsFresh(keeping, "new data " + std::to_string(phase));
    }
}

TEST(FrameCache, EveryChangeOfTheFrameShows)
{
    const std::vector<test::Change<FramedPlot>> changes{
        {"title text", [](FramedPlot& f) { f.plot.texts().item(0).setText("Another title"); }},
        {"label font size", [](FramedPlot& f) { f.plot.texts().item(4).setPointSize(14); f.relayout(); }},
        {"label format", [](FramedPlot& f) { f.plot.axis(AxisId::Y).setFormat("%x|%X"); }},
        {"label suffix", [](FramedPlot& f) { f.plot.texts().item(5).setText("u"); }},
        {"footnote hidden", [](FramedPlot& f) { f.plot.texts().item(10).setVisible(false); }},
        {"text colour", [](FramedPlot& f) { f.plot.colors().item(4).set(0x000000FF); }},
        {"background colour", [](FramedPlot& f) { f.plot.colors().item(0).set(0x00FF0000); }},
        // The axes follow the desktop's window text: a new palette alone changes them.
        {"desktop colours", [](FramedPlot& f) { f.palette.setColor(QPalette::Text, Qt::red); }},
        {"axis range", [](FramedPlot& f) { f.plot.axis(AxisId::X).setRange({0, 1000}); }},
        {"zoom", [](FramedPlot& f) { f.plot.zoom(1.5, 200, 150); }},
        {"grid", [](FramedPlot& f) { f.plot.axis(AxisId::Y).setGrid(0); }},
        {"size", [](FramedPlot& f) { f.size = QSize(500, 260); f.relayout(); }},
        {"device pixel ratio", [](FramedPlot& f) { f.ratio = 2.0; }},
    };
    FramedPlot f;
    test::expectEachChangeShowsAsFresh(f, changes);
}

// A backing store's format decides how the kept frame reaches it: RGB32 (Qt's offscreen platform
// and others) and premultiplied ARGB32 (X11) take it row by row. The picture is the same on both,
// from the first paint to a live tick's paint from the kept frame.
TEST(FrameCache, EverySurfaceShowsTheSamePicture)
{
    FramedPlot f;
    view::PlotRenderer fresh;
    fresh.setFrameCaching(false);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        f.curve->data().setData(0, 1, model::SpanSamples(FramedPlot::values(0)));
        view::PlotRenderer keeping;
        QImage surface(f.size, format);
        surface.fill(Qt::magenta);
        auto paintOnSurface = [&] {
            QPainter p(&surface);
            keeping.paint(p, f.plot, QSizeF(f.size), f.palette, view::Measurement{});
        };
        for (const char* paint : {"first paint", "frame kept", "frame from the kept picture"}) {
            paintOnSurface();
            EXPECT_EQ(difference(surface, f.paint(fresh)), "") << "format " << format << ", " << paint;
        }
        f.curve->data().setData(0, 1, model::SpanSamples(FramedPlot::values(1)));
        paintOnSurface();
        EXPECT_EQ(difference(surface, f.paint(fresh)), "") << "format " << format << ", new data";
    }
}

} // namespace

namespace {

// Painted through a painter moved by whole device pixels, the frame looks the same, only moved:
// the dotted grid lines too, which are drawn in device pixels.
TEST(Frame, MovedPainterMovesThePictureOnly)
{
    FramedPlot f;
    f.curve->data().setData(0, 1, model::SpanSamples(std::vector<double>{}));
    f.plot.axis(AxisId::Y).setGrid(2);
    for (double ratio : {1.0, 2.0}) {
        f.ratio = ratio;
        view::PlotRenderer renderer;
        const QImage expected = f.paint(renderer);
        const QPoint shift(3, 2);
        QImage moved(expected.size() + QSize(shift.x(), shift.y()) * int(ratio), QImage::Format_ARGB32_Premultiplied);
        moved.setDevicePixelRatio(ratio);
        moved.fill(Qt::magenta);
        QPainter p(&moved);
        p.translate(shift);
        renderer.paint(p, f.plot, QSizeF(f.size), f.palette, view::Measurement{});
        p.end();
        EXPECT_EQ(difference(moved.copy(QRect(shift * int(ratio), expected.size())), expected), "") << "ratio " << ratio;
    }
}

} // namespace
