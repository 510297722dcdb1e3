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
}

// Every mouse action has a key: the plot area is 100 x 50 at (10, 20), its centre (60, 45).
TEST(Interaction, KeysDoWhatTheMouseDoes)
{
    const QRectF area(10, 20, 100, 50);
    struct Case {
        const char* what;
        int key;
        int shift;
        Action expected;
    };
    const Case cases[] = {
        {"right arrow shows what lies right", Qt::Key_Right, 0, {K::Pan, {60, 45}, {50, 45}}},
        {"up arrow shows what lies above", Qt::Key_Up, 0, {K::Pan, {60, 45}, {60, 50}}},
        {"plus zooms in at the centre", Qt::Key_Plus, 0, {K::Zoom, {}, {60, 45}, Interaction::WheelStep}},
        {"minus zooms out", Qt::Key_Minus, 0, {K::Zoom, {}, {60, 45}, 1 / Interaction::WheelStep}},
        {"Home resets", Qt::Key_Home, 0, {K::ResetView, {}, {60, 45}}},
        {"B toggles the bitmap mode", Qt::Key_B, 0, {K::ToggleBitmapMode}},
        {"Menu opens the context menu", Qt::Key_Menu, 0, {K::ContextMenu, {60, 45}, {60, 45}}},
        {"Shift+F10 too", Qt::Key_F10, ShiftKey, {K::ContextMenu, {60, 45}, {60, 45}}},
        {"Ctrl+C copies the image", Qt::Key_C, ControlKey, {K::CopyImage}},
        {"Ctrl+Shift+C the data", Qt::Key_C, ControlKey | ShiftKey, {K::CopyData}},
        {"Ctrl+S saves", Qt::Key_S, ControlKey, {K::SaveAs}},
        {"Ctrl+P prints", Qt::Key_P, ControlKey, {K::Print}},
    };
    for (const Case& c : cases) {
        Interaction i;
        const auto out = i.key(c.key, c.shift, area);
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(out[0], c.expected) << c.what;
    }
    Interaction i;
    EXPECT_TRUE(i.key(Qt::Key_A, 0, area).empty());
    EXPECT_TRUE(i.key(Qt::Key_C, 0, area).empty());
}

TEST(Interaction, MeasuringWithKeys)
{
    const QRectF area(0, 0, 200, 100);
    Interaction i;
    const auto begin = i.key(Qt::Key_M, 0, area);
    ASSERT_EQ(kinds(begin), (std::vector<K>{K::MeasureChanged}));
    EXPECT_EQ(begin[0].from, QPointF(100, 50));
    EXPECT_TRUE(i.measuring());
    // Arrows move the first end (both ends together), Return fixes it.
    EXPECT_EQ(i.key(Qt::Key_Left, 0, area)[0], (Action{K::MeasureChanged, {90, 50}, {90, 50}}));
    EXPECT_TRUE(i.key(Qt::Key_Return, 0, area).empty());
    // Now the second end moves; Shift steps by one pixel; the ends stay in the plot area.
    EXPECT_EQ(i.key(Qt::Key_Down, 0, area)[0], (Action{K::MeasureChanged, {90, 50}, {90, 60}}));
    EXPECT_EQ(i.key(Qt::Key_Right, ShiftKey, area)[0], (Action{K::MeasureChanged, {90, 50}, {91, 60}}));
    for (int n = 0; n < 10; ++n)
        i.key(Qt::Key_Down, 0, area);
    EXPECT_EQ(i.key(Qt::Key_Down, 0, area)[0].to, QPointF(91, 100));
    // While measuring, keys that pan or zoom do nothing; Return finishes and the line stays.
    EXPECT_TRUE(i.key(Qt::Key_Plus, 0, area).empty());
    EXPECT_EQ(kinds(i.key(Qt::Key_Return, 0, area)), (std::vector<K>{K::MeasureEnded}));
    EXPECT_FALSE(i.measuring());
    EXPECT_EQ(kinds(i.key(Qt::Key_Home, 0, area)), (std::vector<K>{K::MeasureCleared, K::ResetView}));

    Interaction cancelled;
    cancelled.key(Qt::Key_M, 0, area);
    EXPECT_EQ(kinds(cancelled.key(Qt::Key_Escape, 0, area)), (std::vector<K>{K::MeasureCleared}));
    EXPECT_FALSE(cancelled.measuring());
    // The mouse takes over from a measurement made with keys.
    Interaction mouse;
    mouse.key(Qt::Key_M, 0, area);
    EXPECT_EQ(kinds(mouse.press(LeftButton, 0, {5, 5})), (std::vector<K>{K::MeasureCleared}));
    EXPECT_TRUE(mouse.panning());
}
