#include "test_window.h"

#include <QWidget>

namespace forms::test {

FormDesign testDesign()
{
    FormDesign design{"Test window", 8430, 4275, {}};
    design.widgets = {
        {.kind = WidgetKind::Host, .name = "Velograph1", .left = 120, .top = 960, .width = 8295, .height = 3255, .tabOrder = 5},
        {.kind = WidgetKind::CommandButton, .name = "Command1", .caption = "Stop", .left = 6480, .top = 0, .width = 855, .height = 375, .tabOrder = 2},
        {.kind = WidgetKind::CheckBox, .name = "Check1", .caption = "Floating mask", .left = 3960, .top = 120, .width = 1335, .height = 195, .tabOrder = 1},
        {.kind = WidgetKind::Label, .name = "Label1", .caption = "Verdict=?", .left = 7560, .top = 0, .width = 855, .height = 255, .tabOrder = 3},
        {.kind = WidgetKind::ListBox, .name = "List1", .left = 0, .top = 0, .width = 1695, .height = 1000, .tabOrder = 4, .items = {"first"}},
        {.kind = WidgetKind::ComboBox, .name = "Combo1", .caption = "Out", .left = 2520, .top = 0, .width = 1215, .height = 315, .tabOrder = 0,
            .items = {"None", "Out", "In"}},
    };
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
