#pragma once
// What program start opens: the program's row and its window. Each program defines
// programWindow() once, beside its Form1; the shell's main() opens it:
//
//     shell::ProgramWindow shell::programWindow() { return shell::window<Form1>(programs::Maskwatch); }

#include "forms/session.h"
#include "shell/programs.h"

#include <memory>
#include <string>

namespace shell {

struct ProgramWindow {
    const Program& program;    // the program's row: its title (the session's) and its Help page
    forms::FormFactory form;   // makes Form1
};

template <class F>
ProgramWindow window(const Program& program)
{
    return {program, [](forms::Session& session) { return std::unique_ptr<forms::Form>(std::make_unique<F>(session)); }};
}

// Defined by each program.
ProgramWindow programWindow();

// Makes the plot controls of a window's design, each with the settings stored for its plot.
forms::HostFactory plotHosts();

} // namespace shell
