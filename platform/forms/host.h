#pragma once

#include "forms/control.h"

namespace forms {

// A designed place for a widget that the program's host factory made (the plot control): it is
// placed and sized like every other widget; widget() gives the hosted QWidget.
class Host : public Control {
public:
    Host(Form& form, std::string_view name) : Control(form, name, WidgetKind::Host) {}
};

}  // namespace forms
