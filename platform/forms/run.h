#pragma once

#include "forms/session.h"

#include <string>

namespace forms {

// What program start needs to know of a program.
struct Program {
    std::string title;  // the program's name: caption of message boxes that have none
    HostFactory hosts;  // makes the hosted widgets (the plot control), before Load
    FormFactory form;   // makes Form1 from its design table
};

// Program start: makes the QApplication, with the program's name as its only argument (argc
// and argv are not read beyond argv[0]), opens Form1 (Load, show, first Resize) and delivers
// events until the window closes. Returns 0 when the user closed the window, whatever other
// top-level windows are still open, and non-zero after a reported failure.
int run(int argc, char** argv, const Program& program);

}  // namespace forms
