#pragma once

#include "forms/design.h"
#include "forms/form.h"

#include <QMetaObject>

#include <functional>
#include <string_view>
#include <vector>

class QWidget;

namespace forms {

// What every widget of a window has: a place and a size in twips, read back as the toolkit
// keeps them (rounded to whole pixels unless the session keeps them exact). A widget object is
// a program's handle on a designed widget, bound by name; the window owns the Qt widget.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Properties, in twips. A negative width or height is taken as 0.
    float Left() const { return slot_.left; }
    float Top() const { return slot_.top; }
    float Width() const { return slot_.width; }
    float Height() const { return slot_.height; }
    void Left(float left);
    void Top(float top);
    void Width(float width);
    void Height(float height);

    // Operations.
    void Move(float left, float top, float width, float height);
    void Move(float left, float top);

    // The Qt widget, for the shell and for tests.
    QWidget* widget() const { return slot_.widget; }
    Form& form() const { return form_; }
    const std::string& name() const { return slot_.design.name; }

protected:
    Control(Form& form, std::string_view name, WidgetKind kind);
    ~Control();

    // Runs a widget's event handler through the window's gate.
    void raise(EventClass cls, const std::function<void()>& handler);
    // Keeps a connection to a Qt signal for as long as this object lives.
    void keep(QMetaObject::Connection connection) { connections_.push_back(connection); }

private:
    Form& form_;
    WidgetSlot& slot_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace forms
