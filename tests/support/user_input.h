#pragma once

#include <Qt>

#include <string>

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Form;
}  // namespace forms

// What a person does to a window, for tests: each action goes through the Qt events and signals
// that the person's action produces, then lets Qt deliver what follows.
namespace forms::user {

// A left click in the middle of the button.
void click(CommandButton& button);
// A left click on the box's indicator.
void click(CheckBox& box);
// Opens the list, highlights the entry and takes it with Return, as a keyboard user picks.
void pick(ComboBox& combo, const std::string& entry);
// Selects the edit field's text and types text over it.
void type(ComboBox& combo, const std::string& text);
// One key pressed in the edit field: Qt::Key_Return, Qt::Key_Up, Qt::Key_Down ...
void press(ComboBox& combo, Qt::Key key);
// Resizes the window's inner area to width × height twips.
void resize(Form& form, float width, float height);
void minimise(Form& form);
void restore(Form& form);
// Closes the window as its close button does.
void close(Form& form);

}  // namespace forms::user
