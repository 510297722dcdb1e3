#pragma once
// Plots painted into pictures and compared pixel by pixel, for tests of what the renderer keeps
// between paints against what it draws afresh.

#include "velograph/view/plot_renderer.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace velograph::test {

// "" when the pictures are equal; else how many pixels differ and where the first one is.
inline std::string difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ, first at (" + std::to_string(first.x()) + ", "
        + std::to_string(first.y()) + "): " + a.pixelColor(first).name(QColor::HexArgb).toStdString() + " against "
        + b.pixelColor(first).name(QColor::HexArgb).toStdString();
}

// The plot as `renderer` paints it over a control of `size` logical pixels at `ratio` device
// pixels each, on magenta, so that a pixel it leaves unpainted shows.
inline QImage paintPlot(view::PlotRenderer& renderer, const model::Plot& plot, QSize size, double ratio,
    const QPalette& palette = {})
{
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter p(&image);
    renderer.paint(p, plot, QSizeF(size), palette, view::Measurement{});
    return image;
}

// A named change to a fixture, for a table of changes that must each show.
template <class Fixture>
struct Change {
    const char* what;
    std::function<void(Fixture&)> apply;
};

// Applies the changes to `f` one after another, with one renderer that keeps its pictures
// throughout: after each it paints as a fresh renderer does (`f.expectSameAsFresh`), and
// something that shows has changed.
template <class Fixture>
void expectEachChangeShowsAsFresh(Fixture& f, const std::vector<Change<Fixture>>& changes)
{
    view::PlotRenderer keeping;
    f.expectSameAsFresh(keeping, "start");
    for (const Change<Fixture>& c : changes) {
        const QImage before = f.paint(keeping);
        c.apply(f);
        f.expectSameAsFresh(keeping, c.what);
        EXPECT_NE(difference(f.paint(keeping), before), "") << c.what << " changed nothing that shows";
    }
}

} // namespace velograph::test
