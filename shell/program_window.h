#pragma once
// What program start opens: the program's title and its window. Each program defines
// programWindow() once, beside its Form1; the shell's main() opens it.

#include "forms/session.h"

#include <memory>
#include <string>

namespace shell {

struct ProgramWindow {
    std::string title;         // the program's name, caption of message boxes without one
    forms::FormFactory form;   // makes Form1
};

template <class F>
ProgramWindow window(std::string title)
{
    return {std::move(title), [](forms::Session& session) { return std::unique_ptr<forms::Form>(std::make_unique<F>(session)); }};
}

// Defined by each program.
ProgramWindow programWindow();

// Makes the plot controls of a window's design, each with the settings stored for its plot.
forms::HostFactory plotHosts();

} // namespace shell
