#include "forms/run.h"

#include "forms/form.h"

#include <QApplication>

#include <clocale>

namespace forms {

int run(int argc, char** argv, const Program& program)
{
    QApplication app(argc, argv);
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
