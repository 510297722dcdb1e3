#include "help_button.h"

#include "forms/form.h"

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

void HelpButton_Click(forms::Form& form, const Program& program, HtmlHelp& help)
{
    // The handle is the native window id, which fits the 32 bits the viewer takes.
    HelpButtonClick(static_cast<std::uint32_t>(form.hWnd()), program,
                    [&form](const std::string& text, const std::string& caption) { form.MsgBox(text, caption); },
                    help);
}

} // namespace shell
