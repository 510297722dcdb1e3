#include "shell/demo_form.h"

#include "shell/help_button.h"

namespace shell {
namespace {

forms::FormDesign captioned(forms::FormDesign design, const Program& program)
{
    if (!design.caption.empty())
        throw forms::DesignError("the design of " + std::string(program.title) + " is captioned \"" + design.caption
            + "\": a window takes its program's title as caption, so its design leaves it empty");
    design.caption = program.title;
    return design;
}

} // namespace

DemoForm::DemoForm(forms::Session& session, const forms::FormDesign& design)
    : DemoForm(session, design, ProgramNamed(session.title()))
{
}

DemoForm::DemoForm(forms::Session& session, const forms::FormDesign& design, const Program& program)
    : Form(session, captioned(design, program))
    , program_(program)
{
    // The same Help in every program, by the button or by F1; only the page differs.
    HelpButton.Click = [this] { HelpButton_Click(*this, program_); };
    HelpButton.ClickOnKey("F1");
}

} // namespace shell
