// Limit names placed together: where they are wanted while they keep apart, moved to the nearest
// free place when they would meet, left out where the plot area has no room, and each on a box
// of the plot's colour.
#include "velograph/view/limit_names.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using velograph::view::LimitNames;

namespace {
const QRectF kArea(10, 10, 300, 200);
const QColor kPlot(0, 0, 0);
const QColor kName(255, 255, 0);

QFont nameFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

void expectApartAndInside(const std::vector<std::optional<QRectF>>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i])
            continue;
        EXPECT_TRUE(kArea.adjusted(-1, -1, 1, 1).contains(*boxes[i])) << i;
        for (std::size_t k = i + 1; k < boxes.size(); ++k)
            EXPECT_FALSE(boxes[k] && boxes[i]->intersects(*boxes[k])) << i << " meets " << k;
    }
}
} // namespace

TEST(LimitNames, NamesKeepTheirPlacesUntilTheyWouldMeetThenMoveAwayFromTheirLines)
{
    const QFontMetricsF metrics(nameFont());
    LimitNames names(nameFont(), kPlot);
    // Far apart: right-aligned 2 pixels left of the line's end, 2 below an upper line, 2 above a
    // lower one, as names have always been drawn.
    names.add(QStringLiteral("hi"), {200, 50}, true, kName);
    names.add(QStringLiteral("lo"), {200, 150}, false, kName);
    // Wanted where the two above are: the upper one's name moves down, the lower one's up.
    names.add(QStringLiteral("hi2"), {200, 50}, true, kName);
    names.add(QStringLiteral("lo2"), {200, 150}, false, kName);
    const auto boxes = names.place(kArea);
    ASSERT_EQ(boxes.size(), 4u);
    ASSERT_TRUE(boxes[0] && boxes[1] && boxes[2] && boxes[3]);
    EXPECT_DOUBLE_EQ(boxes[0]->right(), 200 - 2 + 1);
    EXPECT_DOUBLE_EQ(boxes[0]->top() + 1, 50 + 2);
    EXPECT_DOUBLE_EQ(boxes[1]->bottom() - 1, 150 - 2);
    EXPECT_GE(boxes[2]->top(), boxes[0]->bottom());
    EXPECT_LE(boxes[3]->bottom(), boxes[1]->top());
    expectApartAndInside(boxes);
}

TEST(LimitNames, NamesTheAreaHasNoRoomForAreLeftOut)
{
    LimitNames names(nameFont(), kPlot);
    const int many = 40;  // far more than 200 pixels of height hold
    for (int i = 0; i < many; ++i)
        names.add(QStringLiteral("T%1").arg(i), {300, 100}, i % 2 == 0, kName);
    const auto boxes = names.place(kArea);
    const auto shown = std::count_if(boxes.begin(), boxes.end(), [](const auto& b) { return b.has_value(); });
    EXPECT_GT(shown, 5);
    EXPECT_LT(shown, many);
    expectApartAndInside(boxes);
}

// Over a fill a name reads on a box of the plot's colour, in its own colour.
TEST(LimitNames, ANameIsDrawnOnABoxOfThePlotsColour)
{
    QImage image(320, 220, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 0));
    LimitNames names(nameFont(), kPlot);
    names.add(QStringLiteral("T1hi"), {200, 50}, true, kName);
    const QRectF box = *names.place(kArea)[0];
    {
        QPainter painter(&image);
        names.draw(painter, {}, {}, kArea);
    }
    int plotColoured = 0, nameColoured = 0;
    const QRect inside = box.toAlignedRect().adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            EXPECT_NE(c, QColor(0, 128, 0)) << x << "," << y;
            plotColoured += c == kPlot;
            nameColoured += c == kName;
        }
    EXPECT_GT(plotColoured, 0);
    EXPECT_GT(nameColoured, 0);
    EXPECT_EQ(image.pixelColor(box.toAlignedRect().left() - 2, inside.center().y()), QColor(0, 128, 0));
}
