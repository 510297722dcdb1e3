#include "test_window.h"

#include <QWidget>

namespace forms::test {

FormDesign testDesign()
{
    FormDesign design{"Test window", 8430, 4275, {}};
    auto add = [&](WidgetKind kind, std::string name, std::string caption, float l, float t, float w, float h,
                   int tab) {
        WidgetDesign widget;
        widget.kind = kind;
        widget.name = std::move(name);
        widget.caption = std::move(caption);
        widget.left = l;
        widget.top = t;
        widget.width = w;
        widget.height = h;
        widget.tabOrder = tab;
        design.widgets.push_back(widget);
        return &design.widgets.back();
    };
    add(WidgetKind::Host, "Velograph1", "", 120, 960, 8295, 3255, 5);
    add(WidgetKind::CommandButton, "Command1", "Stop", 6480, 0, 855, 375, 2);
    add(WidgetKind::CheckBox, "Check1", "Floating mask", 3960, 120, 1335, 195, 1);
    add(WidgetKind::Label, "Label1", "Verdict=?", 7560, 0, 855, 255, 3);
    add(WidgetKind::ListBox, "List1", "", 0, 0, 1695, 1000, 4)->items = {"first"};
    add(WidgetKind::ComboBox, "Combo1", "Out", 2520, 0, 1215, 315, 0)->items = {"None", "Out", "In"};
    return design;
}

TestForm::TestForm(Session& session) : Form(session, testDesign())
{
    Command1.Click = [this] { log.push_back("Command1_Click"); };
    Check1.Click = [this] { log.push_back("Check1_Click " + std::to_string(Check1.Value())); };
    Combo1.Click = [this] { log.push_back("Combo1_Click " + Combo1.Text()); };
}

void TestForm::Form_Load()
{
    log.push_back("Form_Load");
    if (onLoad)
        onLoad();
}

// A short layout rule in which each step reads back what the step before it set.
void TestForm::Form_Resize()
{
    const float W = Width();
    const float H = Height();
    log.push_back("Form_Resize " + numberText(W) + " " + numberText(H));
    if (W > 0 && H > 0) {
        Command1.Height(H * 0.1f);
        Label1.Height(Command1.Height());
        Label1.Top(Command1.Top());
        Velograph1.Width(W * 0.99f);
        Velograph1.Left(W * 0.005f);
        Velograph1.Top(Label1.Height() + Label1.Top() + 100);
        Velograph1.Height(H - Velograph1.Top());
    }
    if (onResize)
        onResize();
}

std::unique_ptr<Session> headlessSession(Rounding rounding)
{
    return std::make_unique<Session>("Formtest",
        [](const WidgetDesign&, QWidget* parent) { return new QWidget(parent); },
        Options{Mode::Headless, rounding});
}

}  // namespace forms::test
