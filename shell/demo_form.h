#pragma once
// The frame every demo window shares: Form1 with its plot control Velograph1 and its Help
// button, which opens the program's page of the help file. A program derives its Form1 from
// DemoForm, adds its own widgets and handlers, and names its window in programWindow(). The
// window's caption is the program's title: a design table leaves its caption empty.

#include "forms/forms.h"
#include "shell/layout.h"
#include "shell/plot_control.h"
#include "shell/program_window.h"
#include "shell/programs.h"
#include "shell/random_source.h"

namespace shell {

class DemoForm : public forms::Form {
public:
    // The program is the one the session runs (its title is the row's); a design with a caption
    // of its own raises DesignError.
    DemoForm(forms::Session& session, const forms::FormDesign& design);

    forms::CommandButton HelpButton{*this, "HelpButton"};
    PlotControl Velograph1{*this, "Velograph1"};

    const Program& program() const { return program_; }

private:
    DemoForm(forms::Session& session, const forms::FormDesign& design, const Program& program);

    const Program& program_;
};

} // namespace shell
