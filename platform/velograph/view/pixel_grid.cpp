#include "pixel_grid.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
// Device coordinates far beyond any screen or image, so that a wild logical value still makes a
// valid int.
constexpr double DeviceLimit = 1e9;
// The widest line drawn, device pixels, whatever the scale.
constexpr double MaxLineWidth = 64.0;

int whole(double v)
{
    return std::isnan(v) ? 0 : int(std::clamp(std::floor(v), -DeviceLimit, DeviceLimit));
}
} // namespace

PixelGrid::PixelGrid(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    aligned_ = t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0;
    if (!aligned_)
        return;
    scale_ = t.m11();
    dx_ = t.dx();
    dy_ = t.dy();
    lineWidth_ = devicePixels(1.0);
}

int PixelGrid::devicePixels(double logical) const
{
    return std::max(1, int(std::lround(std::clamp(logical * scale_, 0.0, MaxLineWidth))));
}

int PixelGrid::edgeX(double x) const
{
    return whole(x * scale_ + dx_ + 0.5);
}

int PixelGrid::edgeY(double y) const
{
    return whole(y * scale_ + dy_ + 0.5);
}

int PixelGrid::firstX(double x) const
{
    return whole(x * scale_ + dx_ - (lineWidth_ - 1) / 2.0);
}

int PixelGrid::firstY(double y) const
{
    return whole(y * scale_ + dy_ - (lineWidth_ - 1) / 2.0);
}

QRectF PixelGrid::logical(int x0, int y0, int x1, int y1) const
{
    // Aliased filling lights the pixels whose centres lie inside, so a rectangle whose edges map
    // onto pixel boundaries (give or take rounding) lights exactly those pixels.
    return QRectF(QPointF((x0 - dx_) / scale_, (y0 - dy_) / scale_), QPointF((x1 - dx_) / scale_, (y1 - dy_) / scale_));
}

QRectF PixelGrid::snapped(QRectF r) const
{
    if (!aligned_)
        return r;
    return logical(edgeX(r.left()), edgeY(r.top()), edgeX(r.right()), edgeY(r.bottom()));
}

void PixelGrid::fillLines(QPainter& painter, const std::vector<QLineF>& lines, QColor colour) const
{
    // Filled rectangles light the same pixels as aliased lines at a ratio of 1, in half the time.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    std::vector<QLineF> stroked;
    for (const QLineF& l : lines) {
        const bool upright = l.x1() == l.x2();
        if (!aligned_ || (!upright && l.y1() != l.y2())) {
            stroked.push_back(l);
        } else if (upright) {
            const int x = firstX(l.x1());
            painter.fillRect(logical(x, edgeY(std::min(l.y1(), l.y2())), x + lineWidth_, edgeY(std::max(l.y1(), l.y2()))), colour);
        } else {
            const int y = firstY(l.y1());
            painter.fillRect(logical(edgeX(std::min(l.x1(), l.x2())), y, edgeX(std::max(l.x1(), l.x2())), y + lineWidth_), colour);
        }
    }
    if (!stroked.empty()) {
        painter.setPen(QPen(colour, 1.0));
        painter.drawLines(stroked.data(), int(stroked.size()));
    }
    painter.restore();
}

void PixelGrid::fillDotted(QPainter& painter, const std::vector<QLineF>& lines, QColor colour) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!aligned_) {
        painter.setPen(QPen(colour, 1.0, Qt::DotLine));
        painter.drawLines(lines.data(), int(lines.size()));
        painter.restore();
        return;
    }
    // Stroked in device pixels: a pen of lineWidth() along the middle of the line's columns (or
    // rows), with flat ends, makes dashes whose every edge is a pixel boundary.
    std::vector<QLineF> device;
    device.reserve(lines.size());
    const double half = lineWidth_ / 2.0;
    for (const QLineF& l : lines) {
        if (l.x1() == l.x2()) {
            const double x = firstX(l.x1()) + half;
            device.emplace_back(x, edgeY(l.y1()), x, edgeY(l.y2()));
        } else if (l.y1() == l.y2()) {
            const double y = firstY(l.y1()) + half;
            device.emplace_back(edgeX(l.x1()), y, edgeX(l.x2()), y);
        }
    }
    painter.setWorldTransform(QTransform(1 / scale_, 0, 0, 1 / scale_, -dx_ / scale_, -dy_ / scale_));
    QPen pen(colour, lineWidth_, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1.0, 2.0});
    painter.setPen(pen);
    painter.drawLines(device.data(), int(device.size()));
    painter.restore();
}

void PixelGrid::fillRing(QPainter& painter, int x0, int y0, int x1, int y1, int w, QColor colour) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(logical(x0, y0, x1, y0 + w), colour);
    painter.fillRect(logical(x0, y1 - w, x1, y1), colour);
    painter.fillRect(logical(x0, y0 + w, x0 + w, y1 - w), colour);
    painter.fillRect(logical(x1 - w, y0 + w, x1, y1 - w), colour);
    painter.restore();
}

void PixelGrid::fillBorder(QPainter& painter, QRectF r, QColor colour) const
{
    if (!aligned_) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colour, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
        painter.restore();
        return;
    }
    const int w = lineWidth_;
    fillRing(painter, edgeX(r.left()) - w, edgeY(r.top()) - w, edgeX(r.right()) + w, edgeY(r.bottom()) + w, w, colour);
}

void PixelGrid::fillInnerBorder(QPainter& painter, QRectF r, QColor colour, double width) const
{
    if (!aligned_) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colour, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2));
        painter.restore();
        return;
    }
    fillRing(painter, edgeX(r.left()), edgeY(r.top()), edgeX(r.right()), edgeY(r.bottom()), devicePixels(width), colour);
}

} // namespace velograph::view
