#include "pixel_grid.h"

#include <QImage>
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
// Rows filled from a texture at once: the raster engine hands a texture fill of more than about
// 96 rows to its thread pool, which doubles the time on one core and gains nothing on several.
constexpr int TextureRows = 64;
// Wider areas are filled the ordinary way, so that the texture of one row stays small.
constexpr int MaxTextureWidth = 1 << 15;

int whole(double v)
{
    return std::isnan(v) ? 0 : int(std::clamp(std::floor(v), -DeviceLimit, DeviceLimit));
}
// The world transform under which the painter draws in device pixels.
QTransform drawingInDevicePixels(const QPainter& painter)
{
    return painter.deviceTransform().inverted() * painter.worldTransform();
}
} // namespace

PixelGrid::PixelGrid(const QPainter& painter) : PixelGrid(RasterTarget::of(painter))
{
}

PixelGrid::PixelGrid(const RasterTarget& target)
    : aligned_(target.aligned), texturesFillExactly_(target.texturesFillExactly() && target.image)
{
    if (texturesFillExactly_)
        device_ = target.image->rect();
    if (!aligned_)
        return;
    scale_ = target.scale;
    dx_ = target.dx;
    dy_ = target.dy;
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
    painter.setWorldTransform(drawingInDevicePixels(painter));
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

bool PixelGrid::fillWithUprights(QPainter& painter, QRectF r, QColor fill, const std::vector<QLineF>& lines, QColor colour) const
{
    if (!texturesFillExactly_ || fill.alpha() != 255 || colour.alpha() != 255)
        return false;
    const int top = edgeY(r.top());
    const int bottom = edgeY(r.bottom());
    if (edgeX(r.right()) <= edgeX(r.left()) || bottom <= top)
        return false;
    // Only the rows and columns on the device: an area far larger than the control (a tall or
    // wide one that a program set) costs no more than the device's pixels.
    const int x0 = std::max(edgeX(r.left()), device_.left());
    const int x1 = std::min(edgeX(r.right()), device_.right() + 1);
    const int y0 = std::max(top, device_.top());
    const int y1 = std::min(bottom, device_.bottom() + 1);
    if (x1 <= x0 || y1 <= y0)
        return true;  // nothing of it shows
    if (x1 - x0 > MaxTextureWidth)
        return false;
    // One row of the area as it comes out, repeated down it.
    QImage row(x1 - x0, 1, QImage::Format_RGB32);
    row.fill(fill.rgb());
    auto* pixels = reinterpret_cast<QRgb*>(row.bits());
    for (const QLineF& l : lines) {
        if (l.x1() != l.x2() || edgeY(std::min(l.y1(), l.y2())) > top || edgeY(std::max(l.y1(), l.y2())) < bottom)
            return false;  // not a line across the whole area
        const int first = firstX(l.x1());
        for (int x = std::max(first, x0); x < std::min(first + lineWidth_, x1); ++x)
            pixels[x - x0] = colour.rgb();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(drawingInDevicePixels(painter));
    painter.setBrushOrigin(x0, 0);
    const QBrush brush(row);
    for (int y = y0; y < y1; y += TextureRows)
        painter.fillRect(QRect(x0, y, x1 - x0, std::min(TextureRows, y1 - y)), brush);
    painter.restore();
    return true;
}

} // namespace velograph::view
