// The tolerance band between an upper and a lower limit lies under both limit lines, whichever
// of the two was created first: its fill tints none of their pixels.
#include "velograph/view/plot_renderer.h"

#include "velograph/model/plot.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace velograph;
using model::AxisId;

namespace {

constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Green = 0x0000FF00;
constexpr std::uint32_t Blue = 0x00FF0000;
const QSize Size(400, 300);

struct Line {
    const char* what;
    double y;
    int kind;  // 1 upper, 2 lower
    std::uint32_t colour;
};
const Line Upper{"upper", 8, 1, Red};
const Line Lower{"lower", 2, 2, Blue};

// The channel of a pixel that the limit's own colour lights: red for 0x0000FF, blue for 0xFF0000.
int own(const QColor& c, std::uint32_t colour) { return colour == Red ? c.red() : c.blue(); }

TEST(BandLayer, TheBandLiesUnderBothLimitLinesWhicheverWasCreatedFirst)
{
    for (bool upperFirst : {true, false}) {
        SCOPED_TRACE(upperFirst ? "upper limit created first" : "lower limit created first");
        model::Plot plot;
        view::PlotRenderer renderer;
        plot.axis(AxisId::X).setRange({0, 10});
        plot.axis(AxisId::Y).setRange({0, 10});
        plot.setPlotArea(renderer.layout(plot, QSizeF(Size)));
        plot.mainSwitch().setOn(true);
        plot.colors().item(5).set(Green);
        const std::vector<double> xs{0, 10};
        for (const Line* l : upperFirst ? std::vector{&Upper, &Lower} : std::vector{&Lower, &Upper}) {
            const std::vector<double> ys{l->y, l->y};
            plot.limits().add(l->what, model::SpanSamples(xs), model::SpanSamples(ys), l->kind, true, true)
                ->data().color().set(l->colour);
        }
        QImage image(Size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        renderer.paint(p, plot, QSizeF(Size), QPalette(), view::Measurement{});
        p.end();

        for (const Line* l : {&Upper, &Lower}) {
            SCOPED_TRACE(l->what);
            // Across the plot area, the line's fully lit pixels near its row: none takes the
            // band's green.
            const int row = int(std::floor(plot.valueToPixel(AxisId::Y, l->y)));
            int lit = 0, tinted = 0;
            const int from = int(std::ceil(plot.valueToPixel(AxisId::X, 0.2)));
            const int to = int(std::floor(plot.valueToPixel(AxisId::X, 9.8)));
            for (int column = from; column <= to; ++column) {
                for (int r = row - 1; r <= row + 1; ++r) {
                    const QColor c = image.pixelColor(column, r);
                    if (own(c, l->colour) < 120)
                        continue;
                    ++lit;
                    tinted += c.green() > 10;
                }
            }
            EXPECT_GT(lit, 100) << "the line was not found";
            EXPECT_EQ(tinted, 0) << "of " << lit << " lit pixels";
        }
    }
}

} // namespace
