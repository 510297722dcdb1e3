#include "direct_raster.h"
#include "line_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace velograph::view {

namespace {
// The engine's units: corners taken to 1/64 pixel, worked in 1/256.
constexpr double Grid = 64.0;
constexpr std::int64_t One = 256;
// Corners are held within 2^20 pixels, so that products of two coordinates stay far inside
// 64 bits; a polygon cut to the box around the plot (see clipPolygon) never comes near.
constexpr double Reach = double(1 << 20);

// What a fill reuses from polygon to polygon on its thread. By Green's theorem the area of the
// polygon inside a pixel is the sum over its edges of the signed area between each edge and the
// pixel's bottom: an edge adds to the pixels of its own column, and its width to every pixel
// below it in that column (its cover).
struct FillScratch {
    // Per column of the clip, per row (and one beyond): each pixel's twice area minus the one's
    // above, so that the rows below an edge take its cover from one entry. Held as unsigned
    // numbers that wrap: the sums down a column come out right whatever order the edges add in.
    // As large as the clip, whatever the polygon, and all 0 between fills.
    std::vector<std::uint32_t> steps;
    // Per column: the rows whose steps were touched, [first, end), and its edges' net width;
    // the columns touched, [touchedFirst, touchedEnd). Reset after each fill, so that one of a
    // few pixels costs no pass over the clip's columns.
    std::vector<int> first;
    std::vector<int> end;
    std::vector<std::int64_t> cover;
    std::size_t touchedFirst = 0;
    std::size_t touchedEnd = 0;
};

thread_local FillScratch scratch;
constexpr std::size_t MaxKeptSteps = std::size_t(1) << 23;
constexpr int Untouched = std::numeric_limits<int>::max();

std::int64_t floorDiv(std::int64_t a, std::int64_t b)  // b > 0
{
    const std::int64_t q = a / b;
    return a % b != 0 && a < 0 ? q - 1 : q;
}

std::int64_t onGrid(double v)
{
    return std::int64_t(std::floor(std::clamp(v, -Reach, Reach) * Grid + 0.5)) * (One / std::int64_t(Grid));
}

// Cuts edges into pieces as the engine's rasterizer does: each edge at the row boundaries it
// crosses, each part in a row at the column boundaries, the place of every cut rounded down to
// 1/256 pixel from the start of what is cut. The pixels' areas are then the engine's exactly.
class Cutter {
public:
    Cutter(int left, int columns, int rows, FillScratch& out)
        : left_(std::int64_t(left) * One), right_(std::int64_t(left + columns) * One), bottom_(std::int64_t(rows) * One),
          height_(std::size_t(rows) + 2), out_(out)
    {
    }

    // An edge in 1/256 pixel, x from the image's left, y from the clip's top.
    void edge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const
    {
        if (std::max(x0, x1) <= left_ || std::min(x0, x1) >= right_)
            return;
        if (y0 == y1)
            return rowPart(x0, y0, x1, y1);
        const std::int64_t dx = x1 - x0;
        const std::int64_t dy = std::abs(y1 - y0);
        auto at = [&](std::int64_t y) { return x0 + floorDiv(std::abs(y - y0) * dx, dy); };
        // Above the clip only the x reached at its top edge matters, below it nothing.
        std::int64_t xa = x0;
        std::int64_t ya = y0;
        auto to = [&](std::int64_t xb, std::int64_t yb) {
            rowPart(xa, ya, xb, yb);
            xa = xb;
            ya = yb;
        };
        if (y1 > y0) {
            if (y0 < 0 && y1 > 0)
                to(at(0), 0);
            for (std::int64_t y = std::max(floorDiv(ya, One) + 1, std::int64_t(1)) * One; y < std::min(y1, bottom_ + One); y += One)
                to(at(y), y);
        } else {
            const std::int64_t start = std::min(floorDiv(ya - 1, One) * One, bottom_);
            for (std::int64_t y = start; y > std::max(y1, std::int64_t(0)); y -= One)
                to(at(y), y);
            if (y1 < 0 && ya > 0)
                to(at(0), 0);
        }
        to(x1, y1);
    }

private:
    // A part of an edge within one row, or above or below the clip.
    void rowPart(std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb) const
    {
        if (xa == xb || std::min(ya, yb) >= bottom_)
            return;
        const bool above = std::max(ya, yb) <= 0;
        const std::int64_t row = above ? -1 : floorDiv(std::min(ya, yb), One);
        const std::int64_t rowTop = row * One;
        auto cell = [&](std::int64_t xs, std::int64_t ys, std::int64_t xe, std::int64_t ye) {
            const std::int64_t column = floorDiv(std::min(xs, xe), One);
            if (xs == xe || column * One < left_ || column * One >= right_)
                return;
            add(std::size_t(column - left_ / One), int(row), int(xe - xs), above ? 0 : int(ys + ye - 2 * rowTop));
        };
        const std::int64_t width = std::abs(xb - xa);
        auto yAt = [&](std::int64_t x) { return above ? 0 : ya + floorDiv(std::abs(x - xa) * (yb - ya), width); };
        std::int64_t xs = xa;
        std::int64_t ys = ya;
        if (xb > xa) {
            for (std::int64_t x = std::max(floorDiv(xa, One) + 1, left_ / One) * One; x < std::min(xb, right_ + One); x += One) {
                const std::int64_t y = yAt(x);
                cell(xs, ys, x, y);
                xs = x;
                ys = y;
            }
        } else {
            for (std::int64_t x = std::min(floorDiv(xa - 1, One), right_ / One) * One; x > std::max(xb, left_ - One); x -= One) {
                const std::int64_t y = yAt(x);
                cell(xs, ys, x, y);
                xs = x;
                ys = y;
            }
        }
        cell(xs, ys, xb, yb);
    }

    // An edge's part inside one pixel (or, row -1, above the clip, where only its width counts):
    // its signed width in 1/256 pixel, and the sum of the heights of its ends from the row's top.
    void add(std::size_t column, int row, int width, int heights) const
    {
        std::uint32_t* steps = out_.steps.data() + column * height_;
        const auto w = std::uint32_t(width);
        if (row < 0) {
            steps[0] += w * std::uint32_t(2 * One);
            out_.first[column] = 0;
            out_.end[column] = std::max(out_.end[column], 1);
        } else {
            steps[row] += w * std::uint32_t(2 * One - heights);
            steps[row + 1] += w * std::uint32_t(heights);
            out_.first[column] = std::min(out_.first[column], row);
            out_.end[column] = std::max(out_.end[column], row + 2);
        }
        out_.cover[column] += width;
        out_.touchedFirst = std::min(out_.touchedFirst, column);
        out_.touchedEnd = std::max(out_.touchedEnd, column + 1);
    }

    std::int64_t left_;
    std::int64_t right_;
    std::int64_t bottom_;
    std::size_t height_;
    FillScratch& out_;
};

// A pixel's twice area (a whole pixel is 2 × 256 × 256) as the engine's coverage: in steps of
// 1/256 rounded down with the engine's sign, folded odd-even.
unsigned coverageOf(std::int64_t twiceArea)
{
    std::int64_t c = floorDiv(-twiceArea, 2 * One);
    c = c < 0 ? -c : c;
    c &= 511;
    if (c > 256)
        c = 512 - c;
    return unsigned(std::min<std::int64_t>(c, 255));
}
} // namespace

void DirectRaster::fillPolygon(const QPointF* points, std::size_t count, const LineInk& ink) const
{
    if (count < 3 || qAlpha(ink.colour()) == 0 || clip_.isEmpty())
        return;
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
            return;
    }
    const int left = clip_.left();
    const int columns = clip_.width();
    const int rows = clip_.height();
    FillScratch& s = scratch;
    const std::size_t height = std::size_t(rows) + 2;
    if (s.steps.size() < std::size_t(columns) * height)
        s.steps.assign(std::size_t(columns) * height, 0);
    if (s.first.size() < std::size_t(columns)) {
        s.first.assign(std::size_t(columns), Untouched);
        s.end.assign(std::size_t(columns), 0);
        s.cover.assign(std::size_t(columns), 0);
    }
    s.touchedFirst = std::size_t(columns);
    s.touchedEnd = 0;
    const Cutter cutter(left, columns, rows, s);
    const std::int64_t top = std::int64_t(clip_.top()) * One;
    auto xOf = [&](const QPointF& p) { return onGrid(p.x() * scale_ + dx_); };
    auto yOf = [&](const QPointF& p) { return onGrid(p.y() * scale_ + dy_) - top; };
    std::int64_t x0 = xOf(points[count - 1]);
    std::int64_t y0 = yOf(points[count - 1]);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t x1 = xOf(points[i]);
        const std::int64_t y1 = yOf(points[i]);
        cutter.edge(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }

    for (int c = int(s.touchedFirst); c < int(s.touchedEnd); ++c) {
        const int first = s.first[std::size_t(c)];
        const int last = s.end[std::size_t(c)];
        const std::int64_t cover = s.cover[std::size_t(c)];
        s.first[std::size_t(c)] = Untouched;
        s.end[std::size_t(c)] = 0;
        s.cover[std::size_t(c)] = 0;
        if (first >= last)
            continue;
        std::uint32_t* steps = s.steps.data() + std::size_t(c) * height;
        QRgb* pixel = bits_ + qsizetype(clip_.top() + first) * stride_ + left + c;
        std::uint32_t area = 0;
        // Cover left over reaches the clip's bottom: what closes the shape lies below it.
        const int shown = cover != 0 ? rows : std::min(last, rows);
        // Rows that no edge crosses keep the coverage of the row above: inside the shape the
        // run down to the next edge costs only its blends.
        for (int r = first; r < shown;) {
            area += steps[r];
            steps[r] = 0;
            int run = r + 1;
            while (run < shown && steps[run] == 0)
                ++run;
            const unsigned coverage = coverageOf(std::int32_t(area));
            const QRgb shade = ink.shade[coverage];
            const unsigned keep = ink.keep[coverage];
            if (coverage != 0 && keep == 0) {
                for (; r < run; ++r, pixel += stride_)
                    *pixel = shade;
            } else if (coverage != 0) {
                for (; r < run; ++r, pixel += stride_)
                    *pixel = shade + byteMul(*pixel, keep);
            } else {
                pixel += qsizetype(run - r) * stride_;
                r = run;
            }
        }
        for (int r = std::max(shown, first); r < last; ++r)
            steps[r] = 0;
    }
    // The steps of a picture far larger than a screen are not kept for the next fill.
    if (s.steps.size() > MaxKeptSteps)
        s = FillScratch{};
}

} // namespace velograph::view
