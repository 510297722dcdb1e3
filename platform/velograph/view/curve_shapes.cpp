#include "curve_shapes.h"

#include "decimate.h"
#include "polygon_clip.h"

#include <algorithm>
#include <cmath>

namespace velograph::view {

namespace {
void explicitLine(const model::CurveData& data, const ScaleMap& x, const ScaleMap& y, Polyline& out)
{
    out.clear();
    for (std::size_t i = 0; i < data.pointCount(); ++i) {
        const double vx = data.x(i);
        const double vy = data.y(i);
        // What a map cannot show (not a number, or <= 0 on a logarithmic one) is a gap.
        if (x.shows(vx) && y.shows(vy))
            out.add(QPointF(x.toPixel(vx), y.toPixel(vy)));
        else
            out.breakLine();
    }
}
} // namespace

void curvePixels(const model::CurveData& data, const MinMaxPyramid* pyramid, const ScaleMap& x, const ScaleMap& y,
    QRectF area, double pixelRatio, bool antialiased, double penWidth, Polyline& out)
{
    if (data.uniformX() || data.xNeverFalls()) {
        // Explicit x that never falls is searched for each column's points like even x.
        const CurvePoints samples{data.x0(), data.dx(), data.y(), data.explicitX(), data.xBlockStarts(), data.blockOrigin()};
        curveLine(samples, pyramid, x, y, area.left(), area.right(), pixelRatio, antialiased, out, penWidth * pixelRatio);
    } else {
        explicitLine(data, x, y, out);
    }
}

void fillPolygons(const Polyline& line, double zero, const QRectF& box, const std::function<void(const QPolygonF&)>& fill)
{
    // With x never falling the pieces lie side by side, and one polygon that runs along zero
    // from each to the next fills them all in one call: a curve with many gaps has thousands.
    // Pieces parted by gaps inside a dense column are filled as one.
    const bool rising = std::is_sorted(line.points.begin(), line.points.end(),
        [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    // Where the line leaves the box the fill under it goes on: each polygon is cut to the box
    // as a shape, unless nothing of it lies outside.
    const bool inside = insideBox(line, box) && zero >= box.top() && zero <= box.bottom();
    QPolygonF polygon;
    auto flush = [&] {
        if (!polygon.isEmpty())
            fill(inside ? polygon : clipPolygon(polygon, box));
        polygon.clear();
    };
    std::vector<QPointF> run;
    auto fillRun = [&] {
        // The raster engine refuses polygons of too many edges: a long run is filled in
        // parts that share their end points.
        for (std::size_t from = 0; from + 1 < run.size(); from += MaxFillPoints - 1) {
            const std::size_t to = std::min(run.size(), from + MaxFillPoints);
            polygon << QPointF(run[from].x(), zero);
            for (std::size_t i = from; i < to; ++i)
                polygon << run[i];
            polygon << QPointF(run[to - 1].x(), zero);
            if (!rising || polygon.size() >= qsizetype(MaxFillPoints))
                flush();
        }
        run.clear();
    };
    std::size_t join = 0;
    for (std::size_t k = 0; k < line.pieceCount(); ++k) {
        const std::size_t b = line.pieceBegin(k);
        while (join < line.fillJoins.size() && line.fillJoins[join] < b)
            ++join;
        const bool joined = rising && join < line.fillJoins.size() && line.fillJoins[join] == b;
        if (!joined)
            fillRun();
        run.insert(run.end(), line.points.begin() + std::ptrdiff_t(b), line.points.begin() + std::ptrdiff_t(line.pieceEnd(k)));
    }
    fillRun();
    flush();
}

void toSteps(const Polyline& in, Polyline& out)
{
    out.clear();
    out.bars = in.bars;
    out.sides = in.sides;
    for (std::size_t k = 0; k < in.pieceCount(); ++k) {
        out.breakLine();
        for (std::size_t i = in.pieceBegin(k); i < in.pieceEnd(k); ++i) {
            if (i > in.pieceBegin(k))
                out.add(QPointF(in.points[i].x(), in.points[i - 1].y()));
            out.add(in.points[i]);
        }
    }
}

std::vector<QLineF> sticks(const Polyline& line, double zero)
{
    std::vector<QLineF> out;
    out.reserve(line.points.size());
    for (const QPointF& p : line.points)
        out.emplace_back(QPointF(p.x(), zero), p);
    return out;
}

void stickBars(const Polyline& line, double zero, Polyline& out)
{
    out.clear();
    for (std::size_t k = 0; k < line.bars.size(); ++k) {
        const QRectF r = line.bars[k].united(QRectF(line.bars[k].left(), zero, line.bars[k].width(), 0.0));
        if (k < line.sides.size()) {
            const Polyline::Sides& s = line.sides[k];
            out.addBar(r, Polyline::Sides{std::min(s.leftTop, zero), std::max(s.leftBottom, zero),
                              std::min(s.rightTop, zero), std::max(s.rightBottom, zero)});
        } else {
            out.addBar(r);
        }
    }
}

std::vector<QPointF> markCentres(const Polyline& line, QRectF area, double size)
{
    std::vector<QPointF> out;
    const QRectF reach = area.adjusted(-size, -size, size, size);
    QPointF last(-1e9, -1e9);
    for (const QPointF& p : line.points) {
        if (!reach.contains(p))
            continue;
        // Marks that would cover each other exactly are drawn once.
        if (std::abs(p.x() - last.x()) < 0.25 && std::abs(p.y() - last.y()) < 0.25)
            continue;
        last = p;
        out.push_back(p);
    }
    return out;
}

} // namespace velograph::view
