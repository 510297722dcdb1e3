#pragma once
// A program's layout rule as the window shows it: for each window size of a table, every
// widget's place and size as the program reads it back and as its real Qt widget lies in the
// window, in whole pixels.
//
//     class BandfillLayout : public testsupport::LayoutTest<Form1> {};
//     TEST_F(BandfillLayout, EachWidgetLiesWhereTheRuleSaysAtEverySize)
//     {
//         expectLayouts("Bandfill", {"HelpButton", "Velograph1"},
//             [](Form1& f) { return std::vector<const forms::Control*>{&f.Velograph1, &f.HelpButton}; },
//             {{"as it opens, in pixels", forms::Rounding::Pixels, 0, 0, {{0, 0, 7425, 5100}, {0, 5205, 975, 375}}}});
//     }

#include "program_test.h"

#include "forms/control.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One window size and where the layout rule must put each widget at it.
struct LayoutCase {
    const char* what;
    forms::Rounding rounding;
    float width, height;            // the inner size a user gives the window; 0 × 0: as it opens
    std::vector<Geometry> widgets;  // in twips, in the order the program's widget list names them
    // Then giving the window no width, no height, or minimising and restoring it moves none.
    bool holdsWithoutSize = false;
};

// Checks each widget against its expected place and size: the twips it reads back, and the
// pixels its Qt widget covers in the window's inner area.
void expectShown(const std::vector<const forms::Control*>& widgets, const std::vector<Geometry>& expected);

// Checks the window's caption, and that the keyboard focus runs through the named widgets in
// this order.
void expectTabOrder(forms::Form& form, const std::string& caption, const std::vector<std::string>& names);

// A program's window with the real control, checked against its layout rule.
template <class Form>
class LayoutTest : public ProgramTest<Form> {
protected:
    // The widgets a case's places and sizes stand for, in their order.
    using Widgets = std::function<std::vector<const forms::Control*>(Form&)>;

    // Opens the window and checks its caption and tab order; then opens it for each case,
    // resizes it as a user would, and checks what it shows.
    void expectLayouts(const std::string& caption, const std::vector<std::string>& tabOrder, const Widgets& widgetsOf,
        const std::vector<LayoutCase>& cases)
    {
        expectTabOrder(openReal(forms::Rounding::Exact), caption, tabOrder);
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(c.what);
            Form& window = openReal(c.rounding);
            if (c.width > 0 || c.height > 0)
                forms::user::resize(window, c.width, c.height);
            const std::vector<const forms::Control*> widgets = widgetsOf(window);
            expectShown(widgets, c.widgets);
            if (c.holdsWithoutSize)
                expectNothingMovesWithoutSize(window, window.Width(), window.Height(), [&] { expectShown(widgets, c.widgets); });
        }
    }

    // The window with the real control in the plot's place.
    Form& openReal(forms::Rounding rounding) { return this->open({.plot = Plot::Real, .rounding = rounding}); }
};

} // namespace testsupport
