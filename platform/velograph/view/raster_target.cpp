#include "raster_target.h"

#include "drawable.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <cmath>

namespace velograph::view {

namespace {
bool whole(double v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

bool knownByDirectWrites(QImage::Format f)
{
    return f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_RGB32;
}
} // namespace

RasterTarget RasterTarget::of(const QPainter& painter, Rendering rendering)
{
    RasterTarget t;
    t.rendering = rendering;
    t.pixelRatio = pixelRatioOf(painter);
    t.worldIdentity = painter.worldTransform().isIdentity();
    t.clipped = painter.hasClipping();
    t.opaque = painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
    const QTransform m = painter.deviceTransform();
    t.aligned = m.type() <= QTransform::TxScale && m.m11() == m.m22() && m.m11() > 0;
    if (t.aligned) {
        t.scale = m.m11();
        t.dx = m.dx();
        t.dy = m.dy();
        t.wholePixels = whole(t.scale) && whole(t.dx) && whole(t.dy);
    }
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return t;
    t.rasterEngine = true;
    // The engine's device, not the painter's: a widget is drawn on its backing store's image.
    QPaintDevice* device = engine->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        t.image = static_cast<QImage*>(device);
        t.format = t.image->format();
    }
    const QRegion system = engine->systemClip();
    if (system.rectCount() > 1)
        t.systemClipRect = false;
    else if (!system.isEmpty())
        t.systemClip = system.boundingRect();
    return t;
}

std::optional<DirectRaster> RasterTarget::direct(const QPainter& painter) const
{
    if (!rasterEngine || !image || !knownByDirectWrites(format) || !opaque || !wholePixels || !systemClipRect)
        return std::nullopt;
    QRect clip = image->rect();
    if (painter.hasClipping()) {
        const QRegion region = painter.clipRegion();
        if (region.rectCount() != 1)
            return std::nullopt;
        const QRectF r(region.boundingRect());
        clip &= QRectF(r.x() * scale + dx, r.y() * scale + dy, r.width() * scale, r.height() * scale).toAlignedRect();
    }
    if (systemClip)
        clip &= *systemClip;
    return DirectRaster(*image, scale, QPointF(dx, dy), clip);
}

QImage::Format RasterTarget::pictureFormat() const
{
    return rasterEngine && worldIdentity && !clipped && knownByDirectWrites(format) ? format : QImage::Format_Invalid;
}

bool RasterTarget::texturesFillExactly() const
{
    return rasterEngine && opaque && aligned
        && (knownByDirectWrites(format) || format == QImage::Format_ARGB32);
}

} // namespace velograph::view
