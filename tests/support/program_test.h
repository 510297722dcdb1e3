#pragma once
// One fixture for a demo program's tests: the program's real Form1, opened headless with the
// recording stand-in or the real control in the plot's place, the calls it made on the control,
// the control's events raised as the control raises them, and its widgets' places and sizes.
//
//     using Calls = testsupport::ProgramTest<Form1>;
//     TEST_F(Calls, LoadAddsTheCurve)
//     {
//         host.recorder.answer("CurveList.Count", velograph::Variant(std::int32_t{0}));
//         Form1& f = open();
//         EXPECT_TRUE(shell::callsMatch(calls(), {"put Velograph.Ticker.Interval = I2 500", ...}));
//         tick();
//     }

#include "call_table.h"
#include "raise_event.h"
#include "recording_host.h"

#include "forms/control.h"
#include "forms/session.h"
#include "shell/plot_binding.h"
#include "shell/program_window.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// A widget's place and size in twips.
struct Geometry {
    float left, top, width, height;
};

// Checks a widget's place and size as it reads them back, naming the widget on a difference.
void expectGeometry(const forms::Control& widget, Geometry expected);

// The layout rule's guard against a window without size: lays the window out at width × height,
// then gives its inner area no width, then no height, then minimises and restores it, and runs
// `expectLaidOut` after each step to check that every widget is where that first layout put it.
void expectNothingMovesWithoutSize(forms::Form& form, float width, float height,
    const std::function<void()>& expectLaidOut);

// Whether the real control in this host raises its events now; false for the recording stand-in.
bool plotEventsEnabled(QWidget* plot);

// Which control sits in the window's plot host.
enum class Plot {
    Recorded,  // the recording stand-in: calls compared with tables, events raised by the test
    Real,      // the real control, with the settings stored for every window's plot
};

template <class Form>
struct OpenOptions {
    Plot plot = Plot::Recorded;
    forms::Rounding rounding = forms::Rounding::Exact;
    // Runs on the new window before Load, to put a test's random source in place.
    std::function<void(Form&)> beforeLoad{};
    // Runs right after Load has returned, before the window is shown.
    std::function<void(Form&)> afterLoad{};
};

// Form1 as the fixture opens it: the test's hooks around Load, and what it saw when Load returned.
template <class Form>
class OpenedForm : public Form {
public:
    OpenedForm(forms::Session& session, const OpenOptions<Form>& options)
        : Form(session)
        , afterLoad_(options.afterLoad)
    {
        if (options.beforeLoad)
            options.beforeLoad(*this);
    }

    // Whether the window was on the screen, and the control raising events, when Load returned.
    bool shownDuringLoad = true;
    bool plotEventsDuringLoad = true;

    void Form_Load() override
    {
        Form::Form_Load();
        shownDuringLoad = this->window()->isVisible();
        plotEventsDuringLoad = plotEventsEnabled(this->Velograph1.widget());
        if (afterLoad_)
            afterLoad_(*this);
    }

private:
    std::function<void(Form&)> afterLoad_;
};

template <class Form>
class ProgramTest : public ::testing::Test {
protected:
    using Window = OpenedForm<Form>;

    // Opens the program's window under the program's title, as program start does: Load, then
    // the first showing with its Resize. A window that fails to open fails the test.
    Window& open(const OpenOptions<Form>& options = {})
    {
        session = std::make_unique<forms::Session>(std::string(shell::programWindow().program.title),
            options.plot == Plot::Real ? shell::plotHosts() : host.hosts(),
            forms::Options{forms::Mode::Headless, options.rounding});
        form = session->template open<Window>(options);
        if (!form)
            throw std::runtime_error("the window did not open: " + session->failure().value_or(""));
        return *form;
    }

    // The calls made on the recording stand-in so far, one line each, leaving out the gets that
    // only fetch a sub-object on the way.
    std::vector<std::string> calls() const { return host.recorder.lines(shell::Recorder::Lines::Leaves); }
    std::size_t callCount() const { return calls().size(); }
    std::vector<std::string> callsSince(std::size_t first) const
    {
        const std::vector<std::string> all = calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }

    // Where the window's plot control raises its events, the real control's or the stand-in's.
    velograph::EventSink& plotEvents() const
    {
        velograph::EventSink* sink = shell::PlotBinding::of(form->Velograph1.widget()).eventSink();
        if (!sink)
            throw std::logic_error("the window bound no event sink to its plot");
        return *sink;
    }
    void tick() const { shell::raiseTick(plotEvents()); }

    RecordingHost host;  // set its answers before open()
    std::unique_ptr<forms::Session> session;
    Window* form = nullptr;
};

} // namespace testsupport
