#pragma once
// Maskwatch's real window, opened headless, with its random source held where a test wants it.

#include "maskwatch/form1.h"
#include "velograph/view/plot_widget.h"

#include <QWidget>

#include <functional>
#include <string>

namespace maskwatch_test {

// Form1 with the test's random source in place before Load draws the first cycle.
class TestForm1 : public Form1 {
public:
    static inline shell::RandomSource nextSource;

    explicit TestForm1(forms::Session& session)
        : Form1(session)
    {
        if (nextSource)
            Rnd = nextSource;
    }

    // The verdict as Load leaves it, and whether the window was on the screen by then.
    std::string verdictAfterLoad;
    bool shownDuringLoad = true;
    bool plotEventsDuringLoad = true;
    void Form_Load() override
    {
        Form1::Form_Load();
        verdictAfterLoad = Label1.Caption();
        shownDuringLoad = window()->isVisible();
        plotEventsDuringLoad = plotEventsEnabled();
    }

    // Whether the real control raises its events (a tick) now; false for a stand-in.
    bool plotEventsEnabled() const
    {
        auto* plot = qobject_cast<velograph::view::PlotWidget*>(Velograph1.widget());
        return plot && plot->eventsEnabled();
    }
};

inline shell::RandomSource constantRandom(double value)
{
    return [value] { return value; };
}

} // namespace maskwatch_test
