// The plot area filled with its vertical lines in one pass lights the pixels that filling it and
// then each line does, at every device pixel ratio; the grid over it draws one line of each kind
// per device pixel at most, whatever the ticks, with the same pixels as every line drawn.
#include "velograph/view/axis_item.h"
#include "velograph/view/pixel_grid.h"

#include "paint_compare.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velograph;

namespace {

const QRectF Area(10.3, 7.6, 123.4, 77.7);
const QColor Fill(20, 30, 40);
const QColor Line(200, 210, 220);

QImage blank(double ratio)
{
    QImage image(int(160 * ratio), int(100 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    return image;
}

// Lines across `area`, on its edges, between pixels and just inside its right end.
std::vector<QLineF> uprights(QRectF area = Area)
{
    std::vector<QLineF> lines;
    for (double x : {10.3, 11.0, 40.5, 70.25, 99.9, 133.2, 133.7})
        lines.emplace_back(QPointF(x, area.top()), QPointF(x, area.bottom()));
    return lines;
}

TEST(PixelGrid, AreaWithItsUprightsInOnePassLooksAsFilledThenDrawn)
{
    // The area, and one reaching millions of pixels beyond the image each way, of which only the
    // image's rows are filled.
    const QRectF tall(Area.left(), -3e6, Area.width(), 6e6);
    for (const QRectF& area : {Area, tall}) {
        for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            QImage expected = blank(ratio);
            {
                QPainter p(&expected);
                const view::PixelGrid grid(p);
                p.fillRect(grid.snapped(area), Fill);
                p.setClipRect(grid.snapped(area));
                grid.fillLines(p, uprights(area), Line);
            }
            QImage once = blank(ratio);
            {
                QPainter p(&once);
                ASSERT_TRUE(view::PixelGrid(p).fillWithUprights(p, area, Fill, uprights(area), Line)) << "ratio " << ratio;
            }
            EXPECT_EQ(test::difference(once, expected), "") << "ratio " << ratio << ", area height " << area.height();
        }
    }
}

TEST(PixelGrid, OnePassDeclinesWhatItCannotDrawAlike)
{
    QImage image = blank(1.0);
    const QImage before = image;
    QPainter p(&image);
    const view::PixelGrid grid(p);
    QColor translucent = Line;
    translucent.setAlpha(128);
    const std::vector<QLineF> shortLine{QLineF(QPointF(50, Area.top() + 5), QPointF(50, Area.bottom()))};
    const std::vector<QLineF> level{QLineF(QPointF(Area.left(), 50), QPointF(Area.right(), 50))};
    EXPECT_FALSE(grid.fillWithUprights(p, Area, Fill, uprights(), translucent));
    EXPECT_FALSE(grid.fillWithUprights(p, Area, translucent, uprights(), Line));
    EXPECT_FALSE(grid.fillWithUprights(p, Area, Fill, shortLine, Line));
    EXPECT_FALSE(grid.fillWithUprights(p, Area, Fill, level, Line));
    p.end();
    EXPECT_EQ(test::difference(image, before), "");
}

// Ticks of [0, 100] every `step`, every fifth a major one.
view::Ticks ticksEvery(double step)
{
    view::Ticks t;
    t.step = 5 * step;
    const long count = std::lround(100 / step);
    for (long k = 0; k <= count; ++k)
        (k % 5 == 0 ? t.major : t.minor).push_back(double(k) * step);
    return t;
}

// The grid of `ticks` over Area on both axes, the X axis running right to left.
void paintGrid(QPainter& p, const view::Ticks& ticks)
{
    const view::ScaleMap x(0, 100, Area.right(), Area.left());
    const view::ScaleMap y(0, 100, Area.bottom(), Area.top());
    view::GridItem(ticks, 2, ticks, 2, Line).drawOnArea(p, x, y, Area, Fill);
}

TEST(Grid, TicksCloserThanAPixelLightWhatEveryLineWould)
{
    // A dozen ticks a pixel; some land on a pixel of their own, most share one.
    const view::Ticks ticks = ticksEvery(0.07);
    for (double ratio : {1.0, 1.5, 2.0}) {
        QImage expected = blank(ratio);
        {
            QPainter p(&expected);
            const view::PixelGrid grid(p);
            auto linesOf = [](const std::vector<double>& values) {
                std::vector<QLineF> lines;
                for (double v : values) {
                    const double px = Area.right() - v / 100 * Area.width();
                    const double py = Area.bottom() - v / 100 * Area.height();
                    if (px > Area.left() && px < Area.right())
                        lines.emplace_back(QPointF(px, Area.top()), QPointF(px, Area.bottom()));
                    if (py > Area.top() && py < Area.bottom())
                        lines.emplace_back(QPointF(Area.left(), py), QPointF(Area.right(), py));
                }
                return lines;
            };
            const std::vector<QLineF> major = linesOf(ticks.major);
            const std::vector<QLineF> minor = linesOf(ticks.minor);
            p.fillRect(grid.snapped(Area), Fill);
            p.setClipRect(grid.snapped(Area));
            grid.fillDotted(p, minor, Line);
            grid.fillLines(p, major, Line);
        }
        QImage bounded = blank(ratio);
        {
            QPainter p(&bounded);
            paintGrid(p, ticks);
        }
        EXPECT_EQ(test::difference(bounded, expected), "") << "ratio " << ratio;
    }
}

TEST(Grid, AbsurdTickCountsDrawNoMoreLinesThanPixels)
{
    // As many ticks as the tick maker ever gives an axis: 10,000 major and 40,000 minor.
    const view::Ticks ticks = ticksEvery(0.002);
    for (double ratio : {1.0, 1.5}) {
        QImage image = blank(ratio);
        QPainter p(&image);
        const view::PixelGrid grid(p);
        const view::ScaleMap x(0, 100, Area.left(), Area.right());
        const view::ScaleMap y(0, 100, Area.bottom(), Area.top());
        const view::GridItem::Lines lines = view::GridItem(ticks, 2, ticks, 2, Line).lines(x, y, Area, grid);
        // The device pixels across the area, and one more for a line on its first pixel's edge.
        const auto columns = std::size_t(std::ceil(Area.width() * ratio)) + 1;
        const auto rows = std::size_t(std::ceil(Area.height() * ratio)) + 1;
        EXPECT_LE(lines.upright.size(), columns) << "ratio " << ratio;
        EXPECT_LE(lines.level.size(), rows) << "ratio " << ratio;
        EXPECT_LE(lines.minor.size(), columns + rows) << "ratio " << ratio;
        EXPECT_GT(lines.upright.size(), columns / 2) << "ratio " << ratio;
    }
}

} // namespace
