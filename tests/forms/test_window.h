#pragma once

#include "forms/forms.h"

#include <memory>
#include <string>
#include <vector>

namespace forms::test {

// A window with one widget of every kind, whose handlers write what they see into a log.
class TestForm : public Form {
public:
    explicit TestForm(Session& session);

    void Form_Load() override;
    void Form_Resize() override;

    CommandButton Command1{*this, "Command1"};
    CheckBox Check1{*this, "Check1"};
    Label Label1{*this, "Label1"};
    ListBox List1{*this, "List1"};
    ComboBox Combo1{*this, "Combo1"};
    Host Velograph1{*this, "Velograph1"};

    std::vector<std::string> log;
    std::function<void()> onLoad;    // runs inside Form_Load, for tests that fail there
    std::function<void()> onResize;  // runs inside Form_Resize, after the layout
};

FormDesign testDesign();

// A headless session for the test window whose host factory makes a plain QWidget.
std::unique_ptr<Session> headlessSession(Rounding rounding = Rounding::Pixels);

}  // namespace forms::test
