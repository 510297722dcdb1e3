#pragma once
// Plots painted into pictures and compared pixel by pixel, for tests of what the renderer keeps
// between paints against what it draws afresh.

#include "velograph/view/plot_renderer.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>

#include <string>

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

} // namespace velograph::test
