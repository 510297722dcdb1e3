#include "polyline.h"

#include "drawable.h"
#include "direct_raster.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace velograph::view {

namespace {
// The share of a bar's colour in the columns beside it, where the points of the bar's half
// next to them lie. Each of the many segments there lies up to half a pixel from the
// neighbour, and their partial blends pile up: half the colour comes closest, over a table of
// signals, to what the line through every point leaves there.
constexpr double BarSpill = 0.5;
// Up to this pen width a line is drawn as one-pixel strands.
constexpr double MaxStrandWidth = 4.0;
// Points in one run of a line drawn with a pen wider than that.
constexpr std::size_t WideRun = 16;

// Liang-Barsky: the parameter range [t0, t1] of p + t·(q − p) inside the box, or false; e0 and
// e1 say which edge cut the segment at each end (-1 where it was not cut).
bool clipSegment(QPointF p, QPointF q, const QRectF& box, double& t0, double& t1, int& e0, int& e1)
{
    t0 = 0.0;
    t1 = 1.0;
    e0 = e1 = -1;
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double ps[4] = {-dx, dx, -dy, dy};
    const double qs[4] = {p.x() - box.left(), box.right() - p.x(), p.y() - box.top(), box.bottom() - p.y()};
    for (int k = 0; k < 4; ++k) {
        if (ps[k] == 0.0) {
            if (qs[k] < 0.0)
                return false;
            continue;
        }
        const double t = qs[k] / ps[k];
        if (ps[k] < 0.0) {
            if (t > t1)
                return false;
            if (t > t0) {
                t0 = t;
                e0 = k;
            }
        } else {
            if (t < t0)
                return false;
            if (t < t1) {
                t1 = t;
                e1 = k;
            }
        }
    }
    return true;
}

// Where the segment meets edge k (0 left, 1 right, 2 top, 3 bottom), or an end for -1. Taken
// from the edge's own coordinate and the slope, never as p + t·(q − p): for points millions of
// pixels away that loses every digit that matters.
QPointF cutAt(QPointF p, QPointF q, int edge, bool atStart, const QRectF& box)
{
    if (edge < 0)
        return atStart ? p : q;
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    QPointF r;
    if (edge < 2) {
        const double x = edge == 0 ? box.left() : box.right();
        r = QPointF(x, p.y() + (x - p.x()) * (dy / dx));
    } else {
        const double y = edge == 2 ? box.top() : box.bottom();
        r = QPointF(p.x() + (y - p.y()) * (dx / dy), y);
    }
    return QPointF(std::clamp(r.x(), box.left(), box.right()), std::clamp(r.y(), box.top(), box.bottom()));
}

// Columns of whole device pixels to fill in one colour at a few levels of opacity. Into an image
// that can be written directly they are blended as they come; elsewhere they are drawn one batch
// per level as vertical one-pixel lines: the aliased line stroker blends them directly, where
// filling translucent rectangles costs a round trip through the raster engine's threads.
class RectBatches {
public:
    static constexpr int Levels = 16;

    // Starts anew in `colour`, blending straight into `direct` when it is given.
    void start(const std::optional<DirectRaster>& direct, QColor colour)
    {
        for (std::vector<QLineF>& batch : batches_)
            batch.clear();
        direct_ = direct ? &*direct : nullptr;
        colour_ = colour;
        for (int level = 1; level <= Levels; ++level)
            shades_[level] = qPremultiply(shadeAt(level).rgba64()).toArgb32();
    }
    // `r` spans whole device columns of width `device`; each gets its line.
    void add(const QRectF& r, double share, double device)
    {
        // floor(v + 0.5) in place of round: an instruction, not a call, for every column.
        const int level = int(std::floor(std::clamp(share, 0.0, 1.0) * Levels + 0.5));
        if (level <= 0 || r.height() <= 0)
            return;
        const double first = std::floor(r.left() / device + 0.5);
        const double last = std::max(first + 1.0, std::floor(r.right() / device + 0.5));
        for (double c = first; c < last; c += 1.0) {
            const double x = (c + 0.5) * device;
            if (direct_)
                direct_->blendColumn(x, r.top(), r.bottom(), shades_[level]);
            else
                batches_[level].emplace_back(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
    }
    // Draws what was not blended as it came.
    void finish(QPainter& painter)
    {
        for (int level = 1; level <= Levels; ++level) {
            if (batches_[level].empty())
                continue;
            QPen pen(shadeAt(level), 1.0);
            pen.setCosmetic(true);  // one device pixel wide at any scale
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLines(batches_[level].data(), int(batches_[level].size()));
        }
    }

private:
    // The colour at opacity level `level` of Levels.
    QColor shadeAt(int level) const
    {
        QColor c = colour_;
        c.setAlphaF(colour_.alphaF() * level / Levels);
        return c;
    }

    std::vector<QLineF> batches_[Levels + 1];
    const DirectRaster* direct_ = nullptr;
    QColor colour_;
    std::array<QRgb, Levels + 1> shades_{};
};

// A bar that lies on whole device columns: whole rows solid, and with `coverage` >= 0 the rows
// its ends cut through in proportion, as an antialiased fill would; without, rounded to rows.
// `device` is the size of a device pixel in the painter's units.
void addColumn(RectBatches& batches, const QRectF& bar, double device, double coverage)
{
    const double top = bar.top() / device;
    const double bottom = bar.bottom() / device;
    auto rows = [&](double from, double to, double share) {
        if (to > from)
            batches.add(QRectF(bar.left(), from * device, bar.width(), (to - from) * device), share, device);
    };
    if (coverage < 0.0) {
        rows(std::round(top), std::max(std::round(top) + 1.0, std::round(bottom)), 1.0);
        return;
    }
    const double firstFull = std::ceil(top);
    const double lastFull = std::floor(bottom);
    if (firstFull > lastFull) {
        rows(std::floor(top), std::floor(top) + 1.0, coverage * (bottom - top));
        return;
    }
    rows(std::floor(top), firstFull, coverage * (firstFull - top));
    rows(firstFull, lastFull, coverage);
    rows(lastFull, lastFull + 1.0, coverage * (bottom - lastFull));
}

bool inside(QPointF p, const QRectF& box)
{
    return p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() && p.y() <= box.bottom();
}
} // namespace

bool insideBox(const Polyline& line, const QRectF& box)
{
    for (const QPointF& p : line.points)
        if (!inside(p, box))
            return false;
    for (const QRectF& r : line.bars)
        if (r.top() < box.top() || r.bottom() > box.bottom())
            return false;
    return true;
}

void clipPolyline(const Polyline& in, const QRectF& box, Polyline& out)
{
    out.clear();
    for (std::size_t k = 0; k < in.bars.size(); ++k) {
        const QRectF kept = in.bars[k].intersected(box);
        if (kept.isEmpty())
            continue;
        if (k < in.sides.size()) {
            auto clamp = [&](double v) { return std::clamp(v, box.top(), box.bottom()); };
            const Polyline::Sides& s = in.sides[k];
            out.addBar(kept, Polyline::Sides{clamp(s.leftTop), clamp(s.leftBottom), clamp(s.rightTop), clamp(s.rightBottom)});
        } else {
            out.addBar(kept);
        }
    }
    for (std::size_t k = 0; k < in.pieceCount(); ++k) {
        const std::size_t begin = in.pieceBegin(k);
        const std::size_t end = in.pieceEnd(k);
        out.breakLine();
        if (end - begin == 1 && inside(in.points[begin], box))
            out.add(in.points[begin]);
        bool open = false;  // the last point added ends the segment before this one
        for (std::size_t i = begin + 1; i < end; ++i) {
            const QPointF p = in.points[i - 1];
            const QPointF q = in.points[i];
            double t0 = 0.0;
            double t1 = 1.0;
            int e0 = -1;
            int e1 = -1;
            if (!clipSegment(p, q, box, t0, t1, e0, e1)) {
                if (open)
                    out.breakLine();
                open = false;
                continue;
            }
            const QPointF a = cutAt(p, q, e0, true, box);
            const QPointF b = cutAt(p, q, e1, false, box);
            if (!open || e0 >= 0) {
                out.breakLine();
                out.add(a);
            }
            out.add(b);
            open = e1 < 0;
            if (!open)
                out.breakLine();
        }
    }
}

namespace {
// Each of v[0, count) replaced by 1/sqrt of it, or by 0 where it is not above `least`. Four at a
// time from the processor's estimate and one Newton step (22 bits, far finer than a pixel's
// share of a strand's offset); `v` must have room for a multiple of four.
void inverseRoots(float* v, std::size_t count, float least)
{
#if defined(__SSE2__)
    const __m128 floor = _mm_set1_ps(least);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 three = _mm_set1_ps(3.0f);
    for (std::size_t i = 0; i < count; i += 4) {
        const __m128 x = _mm_loadu_ps(v + i);
        const __m128 r = _mm_rsqrt_ps(x);
        const __m128 refined = _mm_mul_ps(_mm_mul_ps(half, r), _mm_sub_ps(three, _mm_mul_ps(_mm_mul_ps(x, r), r)));
        _mm_storeu_ps(v + i, _mm_and_ps(refined, _mm_cmpgt_ps(x, floor)));
    }
#else
    for (std::size_t i = 0; i < count; ++i)
        v[i] = v[i] > least ? 1.0f / std::sqrt(v[i]) : 0.0f;
#endif
}

// A line one device pixel wide with the painter's pen: straight into the image when `direct`
// is given, else through the raster engine.
void thinPolyline(QPainter& painter, const std::optional<DirectRaster>& direct, QRgb colour, const QPointF* points,
    std::size_t count)
{
    if (direct)
        direct->blendLine(points, count, colour);
    else
        painter.drawPolyline(points, int(count));
}

// Each strand one pixel wide, shifted along the line's normal at each point so that together
// they cover the width of the pen.
// `deviceWidth` is the pen's width in device pixels, `ratio` device pixels per logical pixel.
void strokeStrands(QPainter& painter, const std::optional<DirectRaster>& direct, QRgb colour, const Polyline& line,
    double deviceWidth, double ratio)
{
    const int strands = int(std::ceil(deviceWidth));
    const double spread = (deviceWidth - 1.0) / ratio;
    QPen pen = painter.pen();
    pen.setWidthF(1.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // Kept between paints: a repaint allocates nothing here once the buffers have grown.
    thread_local std::vector<QPointF> unit;  // unit normal of each segment (zero where it has no length)
    thread_local std::vector<QPointF> strand;
    thread_local std::vector<float> scale;
    for (std::size_t k = 0; k < line.pieceCount(); ++k) {
        const std::size_t begin = line.pieceBegin(k);
        const std::size_t end = line.pieceEnd(k);
        if (end - begin < 2)
            continue;
        const std::size_t n = end - begin;
        const QPointF* p = line.points.data() + begin;
        // The normal at a point is the mean of its segments' unit normals, made unit again.
        unit.resize(n + 1);
        scale.resize(n + 3);
        QPointF* u = unit.data();
        u[0] = QPointF();
        u[n] = QPointF();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const QPointF d = p[i + 1] - p[i];
            scale[i] = float(d.x() * d.x() + d.y() * d.y());
        }
        inverseRoots(scale.data(), n - 1, 1e-30f);  // shorter segments have no direction
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const QPointF d = p[i + 1] - p[i];
            const double inv = scale[i];
            u[i + 1] = QPointF(-d.y() * inv, d.x() * inv);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF m = u[i] + u[i + 1];
            scale[i] = float(m.x() * m.x() + m.y() * m.y());
        }
        inverseRoots(scale.data(), n, 1e-18f);
        strand.resize(2 * n);
        QPointF* normals = strand.data() + n;
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF m = u[i] + u[i + 1];
            const double inv = scale[i];
            normals[i] = inv > 0 ? m * inv : QPointF(0, 1);
        }
        for (int s = 0; s < strands; ++s) {
            const double offset = strands == 1 ? 0.0 : -spread / 2 + spread * s / (strands - 1);
            for (std::size_t i = 0; i < n; ++i)
                strand[i] = p[i] + normals[i] * offset;
            thinPolyline(painter, direct, colour, strand.data(), n);
        }
    }
}
} // namespace

void strokePolyline(QPainter& painter, const Polyline& line, Rasterizer rasterizer)
{
    const double ratio = pixelRatioOf(painter);
    const QPen pen = painter.pen();
    const double deviceWidth = pen.isCosmetic() ? std::max(1.0, pen.widthF()) : pen.widthF() * ratio;
    // The image the bars, and the thin lines where they may, are written into directly.
    const std::optional<DirectRaster> target = DirectRaster::of(painter);
    if (!line.bars.empty()) {
        // Bars are whole device columns filled without antialiasing, at a fraction of what the
        // antialiased rasterizer charges for the same pixels; a share of the colour in the
        // neighbouring columns, over the extent of the bar's half beside each, stands for what
        // the line through every point spills there. A pen
        // wider than a device pixel widens them by whole columns.
        const double device = 1.0 / ratio;
        const double extra = std::max(0.0, std::round(deviceWidth) - 1.0);
        const double leftExtra = std::floor(extra / 2) * device;
        const double rightExtra = (extra - std::floor(extra / 2)) * device;
        const double grow = std::max(0.0, deviceWidth - 1.0) / 2 * device;
        const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
        // Kept between paints: a repaint allocates nothing here once the batches have grown.
        // The spill goes under the bars: all of it first.
        thread_local RectBatches spill;
        thread_local RectBatches bars;
        spill.start(target, pen.color());
        bars.start(target, pen.color());
        const std::vector<QRectF>& all = line.bars;
        for (std::size_t k = 0; antialiased && k < all.size(); ++k) {
            const QRectF& r = all[k];
            QRectF bar = r.adjusted(-leftExtra, -grow, rightExtra, grow);
            // Spill into a neighbour only where its own bar does not cover it anyway.
            // The neighbour's bar, widened as this one is, covers the column spilled into.
            auto spillInto = [&](double left, const QRectF* next) {
                const QRectF into(left, bar.top(), device, bar.height());
                if (!next) {
                    addColumn(spill, into, device, BarSpill);
                    return;
                }
                const QRectF grown = next->adjusted(0, -grow, 0, grow);
                const QRectF* neighbour = &grown;
                if (into.top() < neighbour->top())
                    addColumn(spill, QRectF(into.left(), into.top(), device, std::min(into.bottom(), neighbour->top()) - into.top()), device, BarSpill);
                if (into.bottom() > neighbour->bottom())
                    addColumn(spill, QRectF(into.left(), std::max(into.top(), neighbour->bottom()), device, into.bottom() - std::max(into.top(), neighbour->bottom())), device, BarSpill);
            };
            const bool leftAdjacent = k > 0 && std::abs(all[k - 1].left() - (r.left() - device)) < device * 0.01;
            const bool rightAdjacent = k + 1 < all.size() && std::abs(all[k + 1].left() - (r.left() + device)) < device * 0.01;
            const bool sided = k < line.sides.size();
            const QRectF whole = bar;
            if (sided) {
                bar = QRectF(whole.left(), line.sides[k].leftTop - grow, whole.width(), line.sides[k].leftBottom - line.sides[k].leftTop + 2 * grow);
            }
            spillInto(bar.left() - device, leftAdjacent ? &all[k - 1] : nullptr);
            if (sided) {
                bar = QRectF(whole.left(), line.sides[k].rightTop - grow, whole.width(), line.sides[k].rightBottom - line.sides[k].rightTop + 2 * grow);
            }
            spillInto(bar.right(), rightAdjacent ? &all[k + 1] : nullptr);
        }
        for (const QRectF& r : all)
            addColumn(bars, r.adjusted(-leftExtra, -grow, rightExtra, grow), device, antialiased ? 1.0 : -1.0);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        spill.finish(painter);
        bars.finish(painter);
        painter.restore();
    }
    // Thin antialiased lines in one plain colour go straight into the image where they can.
    const bool thinDirect = rasterizer == Rasterizer::Direct && painter.testRenderHint(QPainter::Antialiasing)
        && pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && deviceWidth >= 1.0 - 1e-9
        && deviceWidth <= MaxStrandWidth;
    const std::optional<DirectRaster> direct = thinDirect ? target : std::nullopt;
    const QRgb colour = qPremultiply(pen.color().rgba64()).toArgb32();
    // A wide pen costs the rasterizer far more than a thin one (the stroke's outline is filled as
    // one shape): up to four device pixels, the line is drawn as thin strands side by side.
    if (deviceWidth > 1.0 && deviceWidth <= MaxStrandWidth) {
        strokeStrands(painter, direct, colour, line, deviceWidth, ratio);
        painter.setPen(pen);
        return;
    }
    const bool wide = deviceWidth > 1.0;
    if (wide) {
        QPen round = pen;
        round.setCapStyle(Qt::RoundCap);
        round.setJoinStyle(Qt::RoundJoin);
        painter.setPen(round);
    }
    for (std::size_t k = 0; k < line.pieceCount(); ++k) {
        const std::size_t begin = line.pieceBegin(k);
        const std::size_t end = line.pieceEnd(k);
        if (end - begin < 2)
            continue;
        if (!wide) {
            thinPolyline(painter, direct, colour, line.points.data() + begin, end - begin);
            continue;
        }
        for (std::size_t from = begin; from + 1 < end; from += WideRun - 1) {
            const std::size_t to = std::min(end, from + WideRun);
            painter.drawPolyline(line.points.data() + from, int(to - from));
        }
    }
    painter.setPen(pen);
}

} // namespace velograph::view
