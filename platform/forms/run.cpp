#include "forms/run.h"

#include "forms/form.h"

#include <QApplication>

#include <clocale>
#include <string>

namespace forms {

int run(int argc, char** argv, const Program& program)
{
    // The programs take no command line: Qt gets only the program's name, so that options of its
    // own (-platform, -style, -stylesheet FILE, -reverse) change nothing and read no file.
    std::string name = argc > 0 && argv[0] ? argv[0] : program.title;
    char* qtArgv[] = {name.data(), nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    // QApplication takes the user's locale; numbers written with the C library keep a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QString::fromStdString(program.title));
    QApplication::setQuitOnLastWindowClosed(false);

    Session session(program.title, program.hosts, Options{Mode::Live, Rounding::Pixels});
    session.open(program.form);
    if (const auto status = session.exitStatus())
        return *status;
    const int status = QApplication::exec();
    return session.exitStatus().value_or(status);
}

}  // namespace forms
