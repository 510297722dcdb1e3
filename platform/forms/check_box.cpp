#include "forms/check_box.h"

#include "forms/errors.h"

#include <QCheckBox>

namespace forms {

namespace {

std::int16_t valueOf(Qt::CheckState state)
{
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

}  // namespace

CheckBox::CheckBox(Form& form, std::string_view name)
    : Control(form, name, WidgetKind::CheckBox), reported_(valueOf(box()->checkState()))
{
    // clicked is what a person's click (or key) emits; a program's setCheckState never does.
    keep(QObject::connect(box(), &QCheckBox::clicked, [this] { changed(EventClass::Droppable); }));
}

std::string CheckBox::Caption() const { return box()->text().toStdString(); }

void CheckBox::Caption(const std::string& caption) { box()->setText(QString::fromStdString(caption)); }

std::int16_t CheckBox::Value() const { return valueOf(box()->checkState()); }

void CheckBox::Value(std::int16_t value)
{
    if (value < 0 || value > 2)
        throw InvalidValueError("Invalid property value: " + std::to_string(value)
            + " is not a check box value (0 clear, 1 checked, 2 greyed)");
    if (value == Value())
        return;
    box()->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (value != 2)
        box()->setTristate(false);  // the greyed state stays the program's to set
    changed(EventClass::Nested);
}

QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }

void CheckBox::changed(EventClass cls)
{
    const std::int16_t now = Value();
    if (now == reported_)
        return;
    reported_ = now;
    raise(cls, Click);
}

}  // namespace forms
