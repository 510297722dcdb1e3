#pragma once

#include "forms/design.h"

class QWidget;

namespace forms {

class Session;

// Makes the Qt widget of one designed widget as a child of parent, with its caption, entries,
// value and appearance; Host widgets come from the session's host factory. Place and size are
// set by the form.
QWidget* buildWidget(const WidgetDesign& design, QWidget* parent, const Session& session);

}  // namespace forms
