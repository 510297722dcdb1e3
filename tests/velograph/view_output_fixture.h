#pragma once
// A plot with something of everything a legend lists and a saved file shows: a decimated curve of
// 20,000 points with its own upper limit, a second curve, the plot's tolerance band filled, a
// title, and pictures of it compared as a person would compare them, pixel by pixel within a
// tolerance.

#include "velograph/view/plot_widget.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace velograph::test {

struct OutputFixture {
    view::PlotWidget widget;
    view::CurveHandle* signal = nullptr;
    view::CurveHandle* reference = nullptr;

    OutputFixture()
    {
        widget.resize(400, 300);
        std::vector<double> y(20000);
        for (std::size_t i = 0; i < y.size(); ++i)
            y[i] = 0.7 * std::sin(double(i) * 0.001) + 0.2 * std::sin(double(i) * 0.37);
        signal = widget.addCurve(QStringLiteral("signal"), 0, 1, y);
        signal->addLimit(QStringLiteral("ceiling"), {0, 20000}, {0.95, 0.95}, view::LimitKind::Upper);
        reference = widget.addCurve(QStringLiteral("reference"), 0, 2000, {-0.5, 0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5, -0.5, 0});
        reference->setColor(Qt::cyan);
        widget.addLimit(QStringLiteral("upper"), {0, 20000}, {1.0, 1.0}, view::LimitKind::Upper);
        widget.addLimit(QStringLiteral("lower"), {0, 20000}, {-1.0, -1.0}, view::LimitKind::Lower);
        widget.setBandFilled(true);
        widget.setTitle(QStringLiteral("Output"));
        widget.setRange(view::Axis::X, 0, 20000);
        widget.setRange(view::Axis::Y, -1.2, 1.2);
    }
};

// The share of pixels whose colours differ by more than `tolerance` in any channel.
inline double differingShare(const QImage& a, const QImage& b, int tolerance = 64)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 1.0;
    long differing = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r);
            const QRgb q = y.pixel(c, r);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q))});
            differing += d > tolerance;
        }
    return double(differing) / (double(x.width()) * x.height());
}

// How many pixels of `image` have about `colour` (each channel within 40).
inline int pixelsOf(const QImage& image, QColor colour)
{
    int n = 0;
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c) {
            const QColor p = image.pixelColor(c, r);
            n += std::abs(p.red() - colour.red()) < 40 && std::abs(p.green() - colour.green()) < 40
                && std::abs(p.blue() - colour.blue()) < 40;
        }
    return n;
}

} // namespace velograph::test
