// Vector with the real control: the grid and settings the plot holds after load, arrows that
// point at the pointer as the control maps its pixels, and the widgets' choices on every arrow.

#include "vector/form1.h"

#include "user_input.h"
#include "program_test.h"
#include "velograph/view/plot_widget.h"

#include <cmath>
#include <numbers>

namespace vector_test {
namespace {

using velograph::model::AxisId;

class VectorWindow : public testsupport::ProgramTest<Form1> {
protected:
    void SetUp() override
    {
        open({.plot = testsupport::Plot::Real});
        plot = qobject_cast<velograph::view::PlotWidget*>(form->Velograph1.widget())->plot().get();
    }
    const std::vector<std::shared_ptr<velograph::model::Marker>>& markers() const { return plot->markers().markers(); }

    const velograph::model::Plot* plot = nullptr;
};

TEST_F(VectorWindow, LoadLeavesAGridOfBlueDotsWithTheArrowsAsTheControlMakesThem)
{
    ASSERT_EQ(markers().size(), 100u);
    for (const auto& m : markers()) {
        EXPECT_EQ(m->color().value(), 0xFF0000u);
        EXPECT_EQ(m->style(), velograph::model::MarkerStyle::FilledCircle);
        EXPECT_EQ(m->arrow().length(), 1);
        EXPECT_EQ(m->arrow().direction(), velograph::model::ArrowDirection::Out);
        EXPECT_FALSE(m->arrow().tangent());
        EXPECT_GT(m->x(), 0);
        EXPECT_LT(m->x(), 14.3);
    }
    EXPECT_EQ(markers()[2]->x(), 3.9000000000000004);
    for (AxisId id : {AxisId::X, AxisId::Y}) {
        EXPECT_EQ(plot->axis(id).range().min, 0);
        EXPECT_EQ(plot->axis(id).range().max, 14.3);
        EXPECT_EQ(plot->axis(id).grid(), 0);
    }
    for (std::size_t i = 0; i < plot->texts().count(); ++i) {
        const bool hidden = i <= 2 || i == 7 || i == 8;
        EXPECT_EQ(plot->texts().item(i).visible(), !hidden) << "text item " << i;
    }
}

TEST_F(VectorWindow, ArrowsPointAtThePointerAndGrowAsItNears)
{
    const auto pointAt = [&](int x, int y) {
        shell::raisePointerMove(plotEvents(), shell::I4{x}, shell::I4{y});
        return std::pair{plot->pixelToValue(AxisId::X, x), plot->pixelToValue(AxisId::Y, y)};
    };
    const auto [px, py] = pointAt(200, 150);
    double nearest = 0;
    for (const auto& m : markers()) {
        const double dx = px - m->x(), dy = py - m->y();
        // The arrow's direction, whatever the turn it is given in, is the pointer's.
        EXPECT_NEAR(std::cos(m->arrow().angle()), dx / std::hypot(dx, dy), 1e-9);
        EXPECT_NEAR(std::sin(m->arrow().angle()), dy / std::hypot(dx, dy), 1e-9);
        EXPECT_NEAR(m->arrow().length(), 1 / (std::hypot(dx, dy) + 1), 1e-12);
        EXPECT_LT(m->arrow().length(), 1);
        nearest = std::max(nearest, m->arrow().length());
    }
    const auto [qx, qy] = pointAt(20, 20);
    double nearestNow = 0;
    for (const auto& m : markers())
        nearestNow = std::max(nearestNow, m->arrow().length());
    EXPECT_NE(nearestNow, nearest);
    EXPECT_GT(qy, py) << "a pixel further up is a larger Y";
}

TEST_F(VectorWindow, TheWidgetsChooseDirectionAndTangentOfEveryArrow)
{
    using velograph::model::ArrowDirection;
    const std::pair<const char*, ArrowDirection> picks[] = {
        {"In", ArrowDirection::In}, {"None", ArrowDirection::None}, {"Out", ArrowDirection::Out}};
    for (const auto& [entry, direction] : picks) {
        forms::user::pick(form->ComboDirection, entry);
        for (const auto& m : markers())
            ASSERT_EQ(m->arrow().direction(), direction) << entry;
    }
    forms::user::click(form->CheckTangent);
    for (const auto& m : markers())
        ASSERT_TRUE(m->arrow().tangent());
    forms::user::click(form->CheckTangent);
    for (const auto& m : markers())
        ASSERT_FALSE(m->arrow().tangent());
}

} // namespace
} // namespace vector_test
