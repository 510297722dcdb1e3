#include "help_button.h"

#include <QByteArray>
#include <QString>

namespace shell {

void HelpButtonClick(std::uint32_t hwnd, const Program& program, const MessageBoxFunction& messageBox,
                     HtmlHelp& help)
{
    // The viewer takes the path in the system's 8-bit encoding.
    const QByteArray file = QString::fromUtf8(kHelpFile).toLocal8Bit();
    if (help(hwnd, file.constData(), kHelpContextCommand, program.helpContextId) == 0)
        messageBox(kHelpNotFound, std::string(program.title));
}

} // namespace shell
