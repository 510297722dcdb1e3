#pragma once
// Terrameter's window as its tests open it, counting how often the box's Click and the
// SettingChanged handler run, so that a loop between the box and the plot would show.

#include "terrameter/form1.h"

#include "program_test.h"

#include <utility>

namespace terrameter_test {

class TerrameterTest : public testsupport::ProgramTest<Form1> {
protected:
    Window& open(testsupport::Plot plot, forms::Rounding rounding = forms::Rounding::Exact)
    {
        return ProgramTest::open({.plot = plot, .rounding = rounding, .beforeLoad = [this](Form1& f) {
            designedBox = f.Check1.Value();
            f.Check1.Click = [this, click = std::move(f.Check1.Click)] {
                ++clicks;
                click();
            };
            f.Velograph1.SettingChanged = [this, settingChanged = std::move(f.Velograph1.SettingChanged)](shell::I4 code) {
                ++settingChanges;
                settingChanged(code);
            };
        }});
    }

    std::int16_t designedBox = -1;  // the box's state before Load
    int clicks = 0;
    int settingChanges = 0;
};

} // namespace terrameter_test
