#include "test_window.h"

#include "user_input.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace forms::test {
namespace {

using Log = std::vector<std::string>;

class GateTest : public testing::Test {
protected:
    void open()
    {
        form = session->open<TestForm>();
        ASSERT_NE(form, nullptr);
    }

    // Delivers what the hosted control raises from its timer and its mouse handlers.
    void tick() { form->deliver(EventClass::Droppable, [this] { form->log.push_back("Tick"); }); }
    void pointerMove() { form->deliver(EventClass::Droppable, [this] { form->log.push_back("PointerMove"); }); }

    void expectOneFailureReport(const std::string& what)
    {
        ASSERT_EQ(session->messages().size(), 1u);
        EXPECT_EQ(session->messages()[0].text, "Run-time error: " + what);
        EXPECT_EQ(session->messages()[0].caption, "Formtest");
        EXPECT_EQ(session->messages()[0].buttons, (std::vector<std::string>{"OK"}));
        EXPECT_EQ(session->failure(), what);
        EXPECT_EQ(session->exitStatus(), 1);
    }

    std::unique_ptr<Session> session = headlessSession();
    TestForm* form = nullptr;
};

TEST_F(GateTest, FailureInAWidgetHandlerIsReportedOnceAndEndsDelivery)
{
    open();
    form->Command1.Click = [this] {
        forms::Array<double> samples(19);
        form->log.push_back("before");
        samples[20] = 1;
        form->log.push_back("after");
    };
    user::click(form->Command1);
    expectOneFailureReport("Subscript out of range: index 20, bounds 0..19");
    user::click(form->Command1);
    user::click(form->Check1);
    tick();
    user::resize(*form, 6000, 3000);
    EXPECT_EQ(form->log, (Log{"Form_Load", "Form_Resize 8430 4275", "before"}));
    EXPECT_EQ(session->messages().size(), 1u);
}

TEST_F(GateTest, FailureOfAControlEventThroughTheGateIsReportedTheSameWay)
{
    open();
    form->deliver(EventClass::Droppable, [] { throw std::runtime_error("CurveList.Item: index 3 is out of range 0..0"); });
    expectOneFailureReport("CurveList.Item: index 3 is out of range 0..0");
    tick();
    pointerMove();
    EXPECT_EQ(form->log.back(), "Form_Resize 8430 4275");
}

TEST_F(GateTest, FailureInsideANestedCheckBoxClickStopsTheOuterHandlerThere)
{
    session->open([&](Session& s) {
        auto window = std::make_unique<TestForm>(s);
        window->Check1.Click = [] { to_i16(70000.0); };
        window->onLoad = [w = window.get()] {
            w->Check1.Value(1);
            w->log.push_back("after the change");
        };
        form = window.get();
        return std::unique_ptr<Form>(std::move(window));
    });
    expectOneFailureReport("Overflow: 70000 does not fit a 16-bit integer");
    EXPECT_EQ(form->log, (Log{"Form_Load"}));
    EXPECT_FALSE(form->window()->isVisible());  // a failed Load never shows the window
}

TEST_F(GateTest, FailureInTheFirstResizeIsReported)
{
    session->open([&](Session& s) {
        auto window = std::make_unique<TestForm>(s);
        window->onResize = [] { check_finite(std::sqrt(-1.0)); };
        form = window.get();
        return std::unique_ptr<Form>(std::move(window));
    });
    expectOneFailureReport("Invalid floating-point operation: the result is not a number");
}

TEST_F(GateTest, EventsDuringAMessageBoxAreDroppedButAResizeRunsOnceAfterwards)
{
    open();
    form->Command1.Click = [this] {
        form->log.push_back("Click begins");
        form->MsgBox("Help file not found");
        form->log.push_back("Click ends");
    };
    session->onMessageBox([this](const MessageRecord&) {
        tick();
        pointerMove();
        user::resize(*form, 6000, 3000);
        user::resize(*form, 7500, 3000);
        user::click(form->Command1);
    });
    form->log.clear();
    user::click(form->Command1);
    EXPECT_EQ(form->log, (Log{"Click begins", "Click ends", "Form_Resize 7500 3000"}));
    ASSERT_EQ(session->messages().size(), 1u);
    EXPECT_EQ(session->messages()[0].caption, "Formtest");
    EXPECT_FALSE(session->exitStatus().has_value());
    tick();
    EXPECT_EQ(form->log.back(), "Tick");
}

TEST_F(GateTest, MinimisingDeliversAResizeWithNoInnerSizeAndRestoringLaysOutAgain)
{
    open();
    form->log.clear();
    user::minimise(*form);
    ASSERT_FALSE(form->log.empty());
    EXPECT_EQ(form->log.back(), "Form_Resize 0 0");
    EXPECT_EQ(form->Command1.Height(), 435);  // the rule changed nothing
    user::restore(*form);
    EXPECT_EQ(form->log.back(), "Form_Resize 8430 4275");
}

TEST_F(GateTest, ClosingTheWindowEndsTheProgramWithStatusZero)
{
    open();
    user::close(*form);
    EXPECT_EQ(session->exitStatus(), 0);
    EXPECT_FALSE(session->failure().has_value());
}

// On the screen, closing the window ends the event loop with status 0 even while another
// top-level window (a help viewer) stays open.
TEST(LiveSession, ClosingTheWindowEndsTheEventLoopWhateverElseIsOpen)
{
    Session session("Formtest", [](const WidgetDesign&, QWidget* parent) { return new QWidget(parent); },
        Options{Mode::Live, Rounding::Pixels});
    Form* form = session.open<TestForm>();
    ASSERT_NE(form, nullptr);
    QWidget viewer;
    viewer.show();
    QTimer::singleShot(0, [form] { form->window()->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(session.exitStatus(), 0);
    EXPECT_TRUE(viewer.isVisible());
}

}  // namespace
}  // namespace forms::test
