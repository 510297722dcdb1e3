// A small window of the forms layer for the real-window tests: one button paints a label red,
// one shows a message box, one fails with a subscript error.
#include "forms/forms.h"

#include <vector>

namespace forms::probe {

namespace {

FormDesign design()
{
    FormDesign window{"Probe window", 3300, 1500, {}};
    window.widgets = {
        {.kind = WidgetKind::CommandButton, .name = "Command1", .caption = "Paint", .left = 120, .top = 120, .width = 975, .height = 375, .tabOrder = 0},
        {.kind = WidgetKind::CommandButton, .name = "Command2", .caption = "Message", .left = 120, .top = 600, .width = 975, .height = 375, .tabOrder = 1},
        {.kind = WidgetKind::CommandButton, .name = "Command3", .caption = "Fail", .left = 120, .top = 1080, .width = 975, .height = 375, .tabOrder = 2},
        {.kind = WidgetKind::Label, .name = "Label1", .left = 1500, .top = 120, .width = 1500, .height = 900, .tabOrder = 3},
    };
    return window;
}

class Form1 : public Form {
public:
    explicit Form1(Session& session) : Form(session, design())
    {
        Command1.Click = [this] { Label1.BackColor(255); };
        Command2.Click = [this] { MsgBox("Hello from the probe"); };
        Command3.Click = [] {
            std::vector<int> values(20);
            checked_at(values, 20) = 1;
        };
    }

private:
    CommandButton Command1{*this, "Command1"};
    CommandButton Command2{*this, "Command2"};
    CommandButton Command3{*this, "Command3"};
    Label Label1{*this, "Label1"};
};

}  // namespace

}  // namespace forms::probe

int main(int argc, char** argv)
{
    return forms::run(argc, argv,
        {"Probe", nullptr, [](forms::Session& session) { return std::make_unique<forms::probe::Form1>(session); }});
}
