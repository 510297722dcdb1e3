#pragma once

#include "forms/design.h"

class QComboBox;
class QString;
class QWidget;

namespace forms {

class Session;

// Makes the Qt widget of one designed widget as a child of parent, with its caption, entries,
// value and appearance; Host widgets come from the session's host factory. Place and size are
// set by the form.
QWidget* buildWidget(const WidgetDesign& design, QWidget* parent, const Session& session);

// Shows text in a combo box's edit field, with the current entry on a matching one, so that the
// arrow keys step on from there.
void showComboText(QComboBox& combo, const QString& text);

}  // namespace forms
