#include "curve_item.h"

#include "decimate.h"
#include "polygon_clip.h"
#include "polyline.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velograph::view {

namespace {
// Size of the filled circle that marks each point in line-and-points mode, logical pixels.
constexpr double PointCircle = 5.0;
// Size of a point in points mode.
constexpr double PointDot = 3.0;
// Points of one polygon of the fill down to zero at most.
constexpr std::size_t MaxFillPoints = 4096;
// Points of a line whose buffers are kept for the next paint at most: a decimated line has a few
// for each pixel column.
constexpr std::size_t MaxKeptPoints = 1 << 16;

void explicitLine(const model::CurveData& data, const ScaleMap& x, const ScaleMap& y, Polyline& out)
{
    out.clear();
    for (std::size_t i = 0; i < data.pointCount(); ++i) {
        const double vx = data.x(i);
        const double vy = data.y(i);
        if (std::isfinite(vx) && std::isfinite(vy))
            out.add(QPointF(x.toPixel(vx), y.toPixel(vy)));
        else
            out.breakLine();
    }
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
} // namespace

CurveItem::CurveItem(const model::CurveData& data, QColor color, const MinMaxPyramid* pyramid, bool antialiased)
    : data_(data), color_(color), pyramid_(pyramid), antialiased_(antialiased)
{
}

void CurveItem::draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const
{
    if (data_.pointCount() == 0)
        return;
    // Kept between paints (each curve is drawn to the end before the next): a repaint allocates
    // nothing for its line once the buffers have grown.
    thread_local Polyline line;
    thread_local Polyline clipped;
    if (data_.uniformX() || data_.xNeverFalls()) {
        // Explicit x that never falls is searched for each column's points like even x.
        const EvenSamples samples{data_.x0(), data_.dx(), data_.y(), data_.explicitX()};
        const double ratio = pixelRatioOf(painter);
        curveLine(samples, pyramid_, x, y, area.left(), area.right(), ratio, antialiased_, line, penWidth_ * ratio);
    } else {
        explicitLine(data_, x, y, line);
    }
    const QRectF box = safeBox(area);
    const bool inside = insideBox(line, box);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, antialiased_);

    if (data_.fillOutside()) {
        // Each piece down to zero, cut to the box as a shape: where the line leaves the box the
        // fill under it goes on.
        const double zero = y.toPixel(0.0);
        QColor fill = color_;
        fill.setAlpha(std::clamp(data_.fillOpacity(), 0, 255));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // With x never falling the pieces lie side by side, and one polygon that runs along zero
        // from each to the next fills them all in one call: a curve with many gaps has thousands.
        // Pieces parted by gaps inside a dense column are filled as one.
        const bool rising = std::is_sorted(line.points.begin(), line.points.end(),
            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        QPolygonF polygon;
        auto fillPolygon = [&] {
            if (!polygon.isEmpty())
                painter.drawPolygon(inside && zero >= box.top() && zero <= box.bottom() ? polygon : clipPolygon(polygon, box));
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
                    fillPolygon();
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
        fillPolygon();
        painter.setBrush(Qt::NoBrush);
    }
    if (!inside) {
        clipPolyline(line, box, clipped);
        std::swap(line, clipped);
    }
    const double zero = std::clamp(y.toPixel(0.0), box.top(), box.bottom());

    QPen pen(color_, penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    switch (data_.mode()) {
    case model::CurveMode::Line:
        strokePolyline(painter, line, rasterizer_);
        break;
    case model::CurveMode::Steps: {
        Polyline steps;
        toSteps(line, steps);
        strokePolyline(painter, steps, rasterizer_);
        break;
    }
    case model::CurveMode::Sticks: {
        std::vector<QLineF> sticks;
        sticks.reserve(line.points.size());
        for (const QPointF& p : line.points)
            sticks.emplace_back(QPointF(p.x(), zero), p);
        painter.drawLines(sticks.data(), int(sticks.size()));
        // A dense column's sticks fill it from zero to its farthest point.
        if (!line.bars.empty()) {
            Polyline bars;
            for (std::size_t k = 0; k < line.bars.size(); ++k) {
                const QRectF r = line.bars[k].united(QRectF(line.bars[k].left(), zero, line.bars[k].width(), 0.0));
                if (k < line.sides.size()) {
                    const Polyline::Sides& s = line.sides[k];
                    bars.addBar(r, Polyline::Sides{std::min(s.leftTop, zero), std::max(s.leftBottom, zero),
                                       std::min(s.rightTop, zero), std::max(s.rightBottom, zero)});
                } else {
                    bars.addBar(r);
                }
            }
            strokePolyline(painter, bars, rasterizer_);
        }
        break;
    }
    case model::CurveMode::Points:
    case model::CurveMode::LineAndPoints: {
        const bool withLine = data_.mode() == model::CurveMode::LineAndPoints;
        if (withLine) {
            strokePolyline(painter, line, rasterizer_);
        } else if (!line.bars.empty()) {
            Polyline bars;
            bars.bars = line.bars;
            bars.sides = line.sides;
            strokePolyline(painter, bars, rasterizer_);
        }
        const double d = withLine ? PointCircle : PointDot;
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPointF last(-1e9, -1e9);
        for (const QPointF& p : line.points) {
            if (!area.adjusted(-d, -d, d, d).contains(p))
                continue;
            // Marks that would cover each other exactly are drawn once.
            if (std::abs(p.x() - last.x()) < 0.25 && std::abs(p.y() - last.y()) < 0.25)
                continue;
            last = p;
            if (withLine)
                painter.drawEllipse(p, d / 2, d / 2);
            else
                painter.drawRect(QRectF(p.x() - d / 2, p.y() - d / 2, d, d));
        }
        break;
    }
    }
    painter.restore();
    // A line drawn point by point may be millions long: such buffers are given back.
    for (Polyline* kept : {&line, &clipped})
        if (kept->points.capacity() > MaxKeptPoints)
            *kept = Polyline{};
}

} // namespace velograph::view
