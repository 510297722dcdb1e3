// Maskwatch with the real control: while a handler shows a message box, the control's ticks and
// pointer moves are dropped, not run inside the box; afterwards they run again.

#include "maskwatch/form1.h"

#include "user_input.h"
#include "program_test.h"
#include "shell/plot_binding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <array>

namespace maskwatch_test {
namespace {

using shell::I2;

// Counts what the control raises, then passes it on to the window's own sink.
class CountingSink : public velograph::EventSink {
public:
    explicit CountingSink(velograph::EventSink* next) : next_(next) {}
    void raise(int event, std::span<velograph::Variant> args) override
    {
        ++raised[static_cast<std::size_t>(event)];
        next_->raise(event, args);
    }
    velograph::EventSink* next() const { return next_; }
    std::array<int, 32> raised{};

private:
    velograph::EventSink* next_;
};

using MaskwatchEvents = testsupport::ProgramTest<Form1>;

std::vector<double> samplesOf(const Form1& f)
{
    std::vector<double> values;
    for (const velograph::Variant& v : f.Samples)
        values.push_back(v.r8());
    return values;
}

TEST_F(MaskwatchEvents, TicksAndPointerMovesDuringAMessageBoxAreDropped)
{
    Window& f = open({.plot = testsupport::Plot::Real});
    shell::PlotBinding& binding = shell::PlotBinding::of(f.Velograph1.widget());
    CountingSink counting(binding.eventSink());
    binding.setEventSink(&counting);

    const std::vector<double> before = samplesOf(f);
    f.Command1.Click = [&f] { f.MsgBox("Measuring paused"); };
    session->onMessageBox([&](const forms::MessageRecord&) {
        // Inside the box: the control's own timer, sped up, and the real pointer over the plot.
        f.Velograph1.Ticker().Interval(I2{1});
        QWidget* plot = f.Velograph1.widget();
        QElapsedTimer waited;
        waited.start();
        while (counting.raised[velograph::event::Tick] < 3 && waited.elapsed() < 10000) {
            QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), plot->mapToGlobal(QPointF(40, 30)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(plot, &move);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    });
    forms::user::click(f.Command1);
    binding.setEventSink(counting.next());
    ASSERT_GE(counting.raised[velograph::event::Tick], 3) << "the control's timer never fired";
    EXPECT_GE(counting.raised[velograph::event::PointerMove], 1);
    EXPECT_EQ(samplesOf(f), before) << "a cycle ran inside the message box";

    tick();
    EXPECT_NE(samplesOf(f), before) << "after the box, a tick runs a cycle again";
}

} // namespace
} // namespace maskwatch_test
