#pragma once

#include "html_help.h"
#include "programs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace forms {
class Form;
}

namespace shell {

// The help file, relative to the program's folder, as the viewer takes it.
inline constexpr const char* kHelpFile = "..\\..\\velographdemohelp\\velographdemohelp.chm";
// The HtmlHelpA command that opens the file at the page mapped to a numeric context id.
inline constexpr std::uint32_t kHelpContextCommand = 15;
// What the button says when the viewer could not open the file at the page.
inline constexpr const char* kHelpNotFound = "Help file not found";

// Shows a modal box with the text, one OK button, no icon and the caption; returns when the
// user has closed it.
using MessageBoxFunction = std::function<void(const std::string& text, const std::string& caption)>;

// The Click of every program's HelpButton: opens the help file at the program's page, or says
// that it could not. `hwnd` is the handle of the program's window. Keeps nothing between
// clicks. A failed binding of `help` (HelpBindingError) goes to the caller.
void HelpButtonClick(std::uint32_t hwnd, const Program& program, const MessageBoxFunction& messageBox,
                     HtmlHelp& help = ProgramHtmlHelp());

// The same, for a program's window: its handle, and its message box captioned with the
// program's title. Every program's HelpButton.Click calls this with its own row of kPrograms.
void HelpButton_Click(forms::Form& form, const Program& program, HtmlHelp& help = ProgramHtmlHelp());

} // namespace shell
