#pragma once
// Terrameter's window opened headless, counting how often its box's Click and its
// SettingChanged handler run, so that a loop between the box and the plot would show.

#include "terrameter/form1.h"

#include <functional>
#include <utility>

namespace terrameter_test {

class TestForm1 : public Form1 {
public:
    explicit TestForm1(forms::Session& session)
        : Form1(session)
    {
        Check1.Click = counted(std::move(Check1.Click), clicks);
        auto settingChanged = std::move(Velograph1.SettingChanged);
        Velograph1.SettingChanged = [this, settingChanged](shell::I4 code) {
            ++settingChanges;
            settingChanged(code);
        };
    }

    int clicks = 0;
    int settingChanges = 0;

private:
    static std::function<void()> counted(std::function<void()> handler, int& count)
    {
        return [handler = std::move(handler), &count] {
            ++count;
            handler();
        };
    }
};

} // namespace terrameter_test
