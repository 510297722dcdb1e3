#include "forms/control.h"

#include <QObject>

namespace forms {

Control::Control(Form& form, std::string_view name, WidgetKind kind) : form_(form), slot_(form.slot(name, kind)) {}

Control::~Control()
{
    for (const auto& connection : connections_)
        QObject::disconnect(connection);
}

void Control::Left(float left) { Move(left, slot_.top, slot_.width, slot_.height); }
void Control::Top(float top) { Move(slot_.left, top, slot_.width, slot_.height); }
void Control::Width(float width) { Move(slot_.left, slot_.top, width, slot_.height); }
void Control::Height(float height) { Move(slot_.left, slot_.top, slot_.width, height); }

void Control::Move(float left, float top, float width, float height) { form_.place(slot_, left, top, width, height); }

void Control::Move(float left, float top) { Move(left, top, slot_.width, slot_.height); }

void Control::raise(EventClass cls, const std::function<void()>& handler)
{
    // A copy, so that a handler may give its widget a new handler while it runs.
    form_.deliver(cls, [run = handler] {
        if (run)
            run();
    });
}

}  // namespace forms
