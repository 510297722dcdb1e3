// Program start, the same for every demo: the forms layer opens the program's window, with the
// real plot control in its host, and delivers events until the window closes.

#include "forms/run.h"
#include "shell/program_window.h"

int main(int argc, char** argv)
{
    const shell::ProgramWindow window = shell::programWindow();
    return forms::run(argc, argv, forms::Program{std::string(window.program.title), shell::plotHosts(), window.form});
}
