// A small window of the forms layer for the real-window tests: one button paints a label red,
// one shows a message box, one fails with a subscript error.
#include "forms/forms.h"

#include <vector>

namespace forms::probe {

namespace {

FormDesign design()
{
    FormDesign window{"Probe window", 3300, 1500, {}};
    auto add = [&](WidgetKind kind, std::string name, std::string caption, float left, float top, float width,
                   float height) {
        WidgetDesign widget;
        widget.kind = kind;
        widget.name = std::move(name);
        widget.caption = std::move(caption);
        widget.left = left;
        widget.top = top;
        widget.width = width;
        widget.height = height;
        widget.tabOrder = static_cast<int>(window.widgets.size());
        window.widgets.push_back(widget);
    };
    add(WidgetKind::CommandButton, "Command1", "Paint", 120, 120, 975, 375);
    add(WidgetKind::CommandButton, "Command2", "Message", 120, 600, 975, 375);
    add(WidgetKind::CommandButton, "Command3", "Fail", 120, 1080, 975, 375);
    add(WidgetKind::Label, "Label1", "", 1500, 120, 1500, 900);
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
