#include "velograph/view/interaction.h"

#include <gtest/gtest.h>

#include <Qt>

using namespace velograph::view;
using K = Action::Kind;

namespace {
std::vector<K> kinds(const std::vector<Action>& actions)
{
    std::vector<K> out;
    for (const Action& a : actions)
        out.push_back(a.kind);
    return out;
}
} // namespace

TEST(Interaction, RightClickOpensMenuAndRightDragMeasures)
{
    Interaction click;
    EXPECT_TRUE(click.press(RightButton, 0, {100, 100}).empty());
    EXPECT_EQ(kinds(click.move(RightButton, 0, {102, 102})), (std::vector<K>{K::PointerMoved}));
    const auto menu = click.release(RightButton, 0, {102, 102});
    ASSERT_EQ(kinds(menu), (std::vector<K>{K::ContextMenu}));
    EXPECT_EQ(menu[0].from, QPointF(100, 100));

    Interaction drag;
    drag.press(RightButton, 0, {100, 100});
    const auto started = drag.move(RightButton, 0, {104, 100});  // exactly the threshold
    ASSERT_EQ(kinds(started), (std::vector<K>{K::PointerMoved, K::MeasureChanged}));
    EXPECT_EQ(started[1].from, QPointF(100, 100));
    EXPECT_EQ(started[1].to, QPointF(104, 100));
    const auto next = drag.move(RightButton, ShiftKey, {150, 60});
    ASSERT_EQ(kinds(next), (std::vector<K>{K::PointerMoved, K::MeasureChanged}));
    EXPECT_EQ(next[1].from, QPointF(100, 100));
    EXPECT_EQ(next[1].shift, ShiftKey);
    EXPECT_EQ(kinds(drag.release(RightButton, 0, {150, 60})), (std::vector<K>{K::MeasureEnded}));
    // The line stays until the next press clears it.
    EXPECT_EQ(kinds(drag.press(LeftButton, 0, {10, 10})), (std::vector<K>{K::MeasureCleared}));
}

TEST(Interaction, ShiftLeftMeasuresAndLeftDragPans)
{
    Interaction m;
    const auto begin = m.press(LeftButton, ShiftKey, {20, 30});
    ASSERT_EQ(kinds(begin), (std::vector<K>{K::MeasureChanged}));
    EXPECT_TRUE(m.measuring());
    EXPECT_EQ(kinds(m.move(LeftButton, ShiftKey, {21, 30})), (std::vector<K>{K::PointerMoved, K::MeasureChanged}));
    // Another button's release does not end it; the left one does.
    EXPECT_TRUE(m.release(RightButton, 0, {21, 30}).empty());
    EXPECT_EQ(kinds(m.release(LeftButton, 0, {21, 30})), (std::vector<K>{K::MeasureEnded}));

    Interaction p;
    p.press(LeftButton, 0, {50, 50});
    const auto a = p.move(LeftButton, 0, {60, 45});
    ASSERT_EQ(kinds(a), (std::vector<K>{K::PointerMoved, K::Pan}));
    EXPECT_EQ(a[1].from, QPointF(50, 50));
    EXPECT_EQ(a[1].to, QPointF(60, 45));
    const auto b = p.move(LeftButton, 0, {70, 45});
    EXPECT_EQ(b[1].from, QPointF(60, 45));  // steps, not totals
    p.release(LeftButton, 0, {70, 45});
    EXPECT_EQ(kinds(p.move(0, 0, {80, 45})), (std::vector<K>{K::PointerMoved}));
}

TEST(Interaction, WheelDoubleClickAndKey)
{
    Interaction i;
    const auto in = i.wheel(120, {30, 40});
    ASSERT_EQ(kinds(in), (std::vector<K>{K::Zoom}));
    EXPECT_GT(in[0].factor, 1.0);
    EXPECT_EQ(in[0].to, QPointF(30, 40));
    EXPECT_DOUBLE_EQ(i.wheel(-120, {30, 40})[0].factor * in[0].factor, 1.0);
    EXPECT_TRUE(i.wheel(0, {30, 40}).empty());
    EXPECT_EQ(kinds(i.doubleClick(LeftButton, 0, {1, 1})), (std::vector<K>{K::ResetView}));
    EXPECT_EQ(kinds(i.key(Qt::Key_B)), (std::vector<K>{K::ToggleBitmapMode}));
    EXPECT_TRUE(i.key(Qt::Key_A).empty());
}
