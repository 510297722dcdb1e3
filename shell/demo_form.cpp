#include "shell/demo_form.h"

#include "shell/help_button.h"
#include "shell/programs.h"

namespace shell {

DemoForm::DemoForm(forms::Session& session, const forms::FormDesign& design)
    : Form(session, design)
{
    // The same Help in every program; only the page differs, by the program's title.
    HelpButton.Click = [this] { HelpButton_Click(*this, ProgramNamed(this->session().title())); };
}

} // namespace shell
