// The plot area filled with its vertical lines in one pass lights the pixels that filling it and
// then each line does, at every device pixel ratio.
#include "velograph/view/pixel_grid.h"

#include "paint_compare.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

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

// Lines across the area, on its edges, between pixels and just inside its right end.
std::vector<QLineF> uprights()
{
    std::vector<QLineF> lines;
    for (double x : {10.3, 11.0, 40.5, 70.25, 99.9, 133.2, 133.7})
        lines.emplace_back(QPointF(x, Area.top()), QPointF(x, Area.bottom()));
    return lines;
}

TEST(PixelGrid, AreaWithItsUprightsInOnePassLooksAsFilledThenDrawn)
{
    for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QImage expected = blank(ratio);
        {
            QPainter p(&expected);
            const view::PixelGrid grid(p);
            p.fillRect(grid.snapped(Area), Fill);
            p.setClipRect(grid.snapped(Area));
            grid.fillLines(p, uprights(), Line);
        }
        QImage once = blank(ratio);
        {
            QPainter p(&once);
            ASSERT_TRUE(view::PixelGrid(p).fillWithUprights(p, Area, Fill, uprights(), Line)) << "ratio " << ratio;
        }
        EXPECT_EQ(test::difference(once, expected), "") << "ratio " << ratio;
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

} // namespace
