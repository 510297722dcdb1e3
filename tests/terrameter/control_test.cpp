// Terrameter with the real control: the plot as Load leaves it, the map in its true
// proportions, the box and the bitmap mode in step both ways without a loop, and distances
// between capitals measured on the map as a user drags the measuring line.

#include "capitals.h"
#include "terrameter_test.h"

#include "user_input.h"
#include "velograph/view/plot_widget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace terrameter_test {
namespace {

using shell::I4;

class TerrameterControl : public TerrameterTest {
protected:
    void SetUp() override
    {
        open(testsupport::Plot::Real, forms::Rounding::Pixels);
        plot = qobject_cast<velograph::view::PlotWidget*>(form->Velograph1.widget());
        ASSERT_NE(plot, nullptr);
    }
    bool on() const { return form->Velograph1.Axes().BitmapMode().On(); }
    // Data units per control pixel along each axis, as the plot maps them now.
    double xScale() const
    {
        const shell::Axis x = form->Velograph1.Axes().XAxis();
        return 1000 / (x.ValueToPixel(1000) - x.ValueToPixel(0));
    }
    double yScale() const
    {
        const shell::Axis y = form->Velograph1.Axes().YAxis();
        return 1000 / (y.ValueToPixel(0) - y.ValueToPixel(1000));
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, plot->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot, &event);
    }
    // The readout of a right-button drag between the two places, at their exact pixel positions.
    std::string measure(Kilometres from, Kilometres to)
    {
        auto pixel = [&](Kilometres p) {
            return QPointF(form->Velograph1.Axes().XAxis().ValueToPixel(p.x), form->Velograph1.Axes().YAxis().ValueToPixel(p.y));
        };
        mouse(QEvent::MouseButtonPress, pixel(from), Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseMove, pixel(to), Qt::NoButton, Qt::RightButton);
        const std::string text = plot->measurement().text.toStdString();
        mouse(QEvent::MouseButtonRelease, pixel(to), Qt::RightButton, Qt::NoButton);
        return text;
    }

    velograph::view::PlotWidget* plot = nullptr;
};

TEST_F(TerrameterControl, AfterLoadTheMapIsShownInBitmapModeWithKilometreTexts)
{
    EXPECT_EQ(form->Check1.Value(), 1);
    EXPECT_TRUE(on());
    EXPECT_EQ(form->Velograph1.BitmapList().Count(), 1);
    const std::array<const char*, 13> texts{
        "Title", "X-Axis", "Y-Axis", "Y1-Axis", "km", "km", "", "XUnit", "YUnit", "Y1Unit", "", "", ""};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(form->Velograph1.TextList().Item(I4{i}).Text(), texts[i]) << "item " << i;
    EXPECT_EQ(form->Velograph1.ColorList().Item(I4{6}).Color(), I4{65535});
}

TEST_F(TerrameterControl, BitmapModeKeepsAKilometreTheSameLengthAcrossAndUpTheMap)
{
    // A window far wider than the map: in bitmap mode the scales stay equal, without it the
    // map is stretched to the plot's shape.
    forms::user::resize(*form, 14000, 5000);
    EXPECT_NEAR(xScale() / yScale(), 1, 1e-9);
    forms::user::click(form->Check1);
    ASSERT_FALSE(on());
    EXPECT_LT(xScale() / yScale(), 0.6);
    forms::user::click(form->Check1);
    ASSERT_TRUE(on());
    EXPECT_NEAR(xScale() / yScale(), 1, 1e-9);
}

TEST_F(TerrameterControl, TheUsersToggleOfTheModeReachesTheBoxOnceAndGoesNoFurther)
{
    struct Toggle {
        const char* how;
        std::function<void()> toggle;
    };
    const Toggle toggles[] = {
        {"key B", [&] { QTest::keyClick(plot, Qt::Key_B); }},
        {"context menu", [&] { plot->contextMenu()->findChild<QAction*>("bitmapMode")->trigger(); }},
    };
    for (const Toggle& t : toggles) {
        for (const bool expected : {false, true}) {
            SCOPED_TRACE(std::string(t.how) + (expected ? ", on" : ", off"));
            const int clicksBefore = clicks;
            const int settingChangesBefore = settingChanges;
            t.toggle();
            QApplication::processEvents();
            EXPECT_EQ(on(), expected);
            EXPECT_EQ(form->Check1.Value(), expected ? 1 : 0);
            EXPECT_EQ(settingChanges - settingChangesBefore, 1);
            EXPECT_EQ(clicks - clicksBefore, 1) << "the box's Click writes the same state back, once";
        }
    }
    EXPECT_FALSE(session->failure());
}

TEST_F(TerrameterControl, DistancesBetweenCapitalsMeasuredOnTheMapAreTheirGreatCircleDistances)
{
    struct Pair {
        Capital from, to;
    };
    const Pair pairs[] = {
        {Paris, Berlin}, {London, Rome}, {Madrid, Warsaw}, {Oslo, Vienna},
        // Near the map's edges the projection stretches most.
        {Reykjavik, Lisbon}, {Athens, Moscow},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.from.name) + " - " + std::string(p.to.name));
        const std::string text = measure(plotPosition(p.from), plotPosition(p.to));
        ASSERT_EQ(text.rfind("Distance =", 0), 0u) << text;
        ASSERT_EQ(text.substr(text.size() - 3), " km") << text;
        const double km = std::stod(text.substr(10, text.size() - 13));
        EXPECT_NEAR(km, greatCircle(p.from, p.to), 0.01 * greatCircle(p.from, p.to)) << text;
    }
    // The example of the help page.
    EXPECT_EQ(measure(plotPosition(Paris), plotPosition(Berlin)), "Distance =879 km");
}

} // namespace
} // namespace terrameter_test
