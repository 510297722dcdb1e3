#include "forms/command_button.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace forms {

CommandButton::CommandButton(Form& form, std::string_view name) : Control(form, name, WidgetKind::CommandButton)
{
    keep(QObject::connect(button(), &QPushButton::clicked, [this] { raise(EventClass::Droppable, Click); }));
}

std::string CommandButton::Caption() const { return button()->text().toStdString(); }

void CommandButton::Caption(const std::string& caption) { button()->setText(QString::fromStdString(caption)); }

void CommandButton::ClickOnKey(const std::string& key)
{
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(key)), form().window());
    shortcut->setContext(Qt::WindowShortcut);
    keep(QObject::connect(shortcut, &QShortcut::activated, button(), &QPushButton::click));
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

}  // namespace forms
