#include "stroke_polyline.h"

#include "paint_scratch.h"
#include "raster_target.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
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

// addSpill(), where the batches' loop below can inline it (a function seen from outside cannot
// be, in code built to be loaded anywhere).
void addSpillTo(ColumnBatches& spill, const Polyline& line, const BarWidening& w)
{
    const double device = w.device;
    const std::vector<QRectF>& all = line.bars;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const QRectF& r = all[k];
        QRectF bar = r.adjusted(-w.left, -w.grow, w.right, w.grow);
        // Spill into a neighbour only where its own bar, widened as this one is, does not cover
        // the column spilled into anyway.
        auto spillInto = [&](double left, const QRectF* next) {
            const QRectF into(left, bar.top(), device, bar.height());
            if (!next) {
                addColumn(spill, into, device, BarSpill);
                return;
            }
            const QRectF neighbour = next->adjusted(0, -w.grow, 0, w.grow);
            if (into.top() < neighbour.top())
                addColumn(spill, QRectF(into.left(), into.top(), device, std::min(into.bottom(), neighbour.top()) - into.top()), device, BarSpill);
            if (into.bottom() > neighbour.bottom())
                addColumn(spill, QRectF(into.left(), std::max(into.top(), neighbour.bottom()), device, into.bottom() - std::max(into.top(), neighbour.bottom())), device, BarSpill);
        };
        const bool leftAdjacent = k > 0 && std::abs(all[k - 1].left() - (r.left() - device)) < device * 0.01;
        const bool rightAdjacent = k + 1 < all.size() && std::abs(all[k + 1].left() - (r.left() + device)) < device * 0.01;
        const bool sided = k < line.sides.size();
        const QRectF whole = bar;
        if (sided)
            bar = QRectF(whole.left(), line.sides[k].leftTop - w.grow, whole.width(), line.sides[k].leftBottom - line.sides[k].leftTop + 2 * w.grow);
        spillInto(bar.left() - device, leftAdjacent ? &all[k - 1] : nullptr);
        if (sided)
            bar = QRectF(whole.left(), line.sides[k].rightTop - w.grow, whole.width(), line.sides[k].rightBottom - line.sides[k].rightTop + 2 * w.grow);
        spillInto(bar.right(), rightAdjacent ? &all[k + 1] : nullptr);
    }
}

// The bars' spill, where they are antialiased, and the bars themselves, into their batches.
// Compiled once more, everything it calls inlined, for processors with SSE4.1: floor and ceil,
// a few for every run of rows, are then an instruction each where SSE2 takes about ten.
void batchBarsWith(StrokeScratch& scratch, const Polyline& line, const BarWidening& w, bool antialiased)
{
    if (antialiased)
        addSpillTo(scratch.spill, line, w);
    for (const QRectF& r : line.bars)
        addColumn(scratch.bars, r.adjusted(-w.left, -w.grow, w.right, w.grow), w.device, antialiased ? 1.0 : -1.0);
}

#if (defined(__x86_64__) || defined(__i386__)) && !defined(__SSE4_1__)
__attribute__((target("sse4.1"), flatten)) void batchBarsSse41(StrokeScratch& scratch, const Polyline& line,
    const BarWidening& w, bool antialiased)
{
    batchBarsWith(scratch, line, w, antialiased);
}

void batchBars(StrokeScratch& scratch, const Polyline& line, const BarWidening& w, bool antialiased)
{
    static const bool sse41 = __builtin_cpu_supports("sse4.1");
    if (sse41)
        batchBarsSse41(scratch, line, w, antialiased);
    else
        batchBarsWith(scratch, line, w, antialiased);
}
#else
void batchBars(StrokeScratch& scratch, const Polyline& line, const BarWidening& w, bool antialiased)
{
    batchBarsWith(scratch, line, w, antialiased);
}
#endif

// Bars are whole device columns filled without antialiasing, at a fraction of what the
// antialiased rasterizer charges for the same pixels; a share of the colour in the neighbouring
// columns, over the extent of the bar's half beside each, stands for what the line through every
// point spills there. The spill goes under the bars: all of it first.
void fillBars(QPainter& painter, const Polyline& line, const std::optional<DirectRaster>& direct, StrokeScratch& scratch,
    double deviceWidth, double ratio)
{
    const QColor colour = painter.pen().color();
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    const BarWidening w = barWidening(deviceWidth, ratio);
    scratch.spill.start(direct, colour, w.device);
    scratch.bars.start(direct, colour, w.device);
    batchBars(scratch, line, w, antialiased);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    scratch.spill.finish(painter);
    scratch.bars.finish(painter);
    painter.restore();
}

// A line one device pixel wide with the painter's pen: straight into the image in `ink`'s
// colour when `direct` is given, else through the raster engine.
void thinPolyline(QPainter& painter, const std::optional<DirectRaster>& direct, const LineInk& ink,
    const OwnColourRows* own, const QPointF* points, std::size_t count)
{
    if (direct)
        direct->blendLine(points, count, ink, own);
    else
        painter.drawPolyline(points, int(count));
}

// Each strand one pixel wide, shifted along the line's normal at each point so that together
// they cover the width of the pen.
// `deviceWidth` is the pen's width in device pixels, `ratio` device pixels per logical pixel.
void strokeStrands(QPainter& painter, const std::optional<DirectRaster>& direct, StrokeScratch& scratch,
    const OwnColourRows* own, const Polyline& line, double deviceWidth, double ratio)
{
    const int strands = int(std::ceil(deviceWidth));
    const double spread = (deviceWidth - 1.0) / ratio;
    QPen pen = painter.pen();
    pen.setWidthF(1.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    std::vector<QPointF>& unit = scratch.normals;  // unit normal of each segment (zero where it has no length)
    std::vector<QPointF>& strand = scratch.strand;
    std::vector<float>& scale = scratch.scale;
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
            thinPolyline(painter, direct, scratch.ink, own, strand.data(), n);
        }
    }
}

// Each piece one device pixel wide.
void strokeThin(QPainter& painter, const std::optional<DirectRaster>& direct, const LineInk& ink, const OwnColourRows* own,
    const Polyline& line)
{
    for (std::size_t k = 0; k < line.pieceCount(); ++k) {
        const std::size_t begin = line.pieceBegin(k);
        const std::size_t end = line.pieceEnd(k);
        if (end - begin >= 2)
            thinPolyline(painter, direct, ink, own, line.points.data() + begin, end - begin);
    }
}

// Each piece with a round pen wider than the strands go, in short runs: the raster engine fills
// a wide stroke's outline as one shape, at a cost that grows faster than its length.
void strokeWide(QPainter& painter, const Polyline& line)
{
    QPen round = painter.pen();
    round.setCapStyle(Qt::RoundCap);
    round.setJoinStyle(Qt::RoundJoin);
    painter.setPen(round);
    for (std::size_t k = 0; k < line.pieceCount(); ++k) {
        const std::size_t begin = line.pieceBegin(k);
        const std::size_t end = line.pieceEnd(k);
        for (std::size_t from = begin; from + 1 < end; from += WideRun - 1) {
            const std::size_t to = std::min(end, from + WideRun);
            painter.drawPolyline(line.points.data() + from, int(to - from));
        }
    }
}
} // namespace

BarWidening barWidening(double deviceWidth, double pixelRatio)
{
    const double device = 1.0 / pixelRatio;
    const double extra = std::max(0.0, std::round(deviceWidth) - 1.0);
    return {device, std::floor(extra / 2) * device, (extra - std::floor(extra / 2)) * device,
        std::max(0.0, deviceWidth - 1.0) / 2 * device};
}

void addSpill(ColumnBatches& spill, const Polyline& line, const BarWidening& w)
{
    addSpillTo(spill, line, w);
}

void strokePolyline(QPainter& painter, const Polyline& line, const RasterTarget& target, StrokeScratch& scratch)
{
    const double ratio = target.pixelRatio;
    const QPen pen = painter.pen();
    const double deviceWidth = pen.isCosmetic() ? std::max(1.0, pen.widthF()) : pen.widthF() * ratio;
    // The image the bars, and the thin lines where they may, are written into directly.
    const std::optional<DirectRaster> direct = target.direct(painter);
    if (!line.bars.empty())
        fillBars(painter, line, direct, scratch, deviceWidth, ratio);
    // Thin antialiased lines in one plain colour go straight into the image where they can.
    const bool thinDirect = target.linesDirect() && painter.testRenderHint(QPainter::Antialiasing)
        && pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && deviceWidth >= 1.0 - 1e-9
        && deviceWidth <= MaxStrandWidth;
    const std::optional<DirectRaster> lines = thinDirect ? direct : std::nullopt;
    if (lines)
        scratch.ink.use(qPremultiply(pen.color().rgba64()).toArgb32());
    // Where the bars were written solid in the lines' own colour, the lines need not blend.
    const OwnColourRows* own = nullptr;
    if (lines && !line.bars.empty() && scratch.bars.solidShade() == scratch.ink.colour()) {
        scratch.bars.ownColourRows(scratch.ownRows);
        own = &scratch.ownRows;
    }
    // A wide pen costs the rasterizer far more than a thin one (the stroke's outline is filled as
    // one shape): up to four device pixels, the line is drawn as thin strands side by side.
    if (deviceWidth > 1.0 && deviceWidth <= MaxStrandWidth)
        strokeStrands(painter, lines, scratch, own, line, deviceWidth, ratio);
    else if (deviceWidth > 1.0)
        strokeWide(painter, line);
    else
        strokeThin(painter, lines, scratch.ink, own, line);
    painter.setPen(pen);
}

} // namespace velograph::view
