#pragma once

#include <string>
#include <vector>

class QString;
class QWidget;

namespace forms {

// A message box as it was shown: what a test sees in place of a box on the screen.
struct MessageRecord {
    std::string text;
    std::string caption;
    std::vector<std::string> buttons;  // the captions of its buttons, left to right
};

// Shows a modal box with the text, one OK button and no icon, over parent when there is one,
// and returns when the user closes it.
void showMessageBox(const MessageRecord& message, QWidget* parent);

// The width in pixels a box needs so that a window manager shows its whole caption.
int captionRoom(const QString& caption);

}  // namespace forms
