#include "forms/status_label.h"

#include <QAccessibleWidget>

#include <mutex>

namespace forms {

namespace {

class StatusLabelAccessible final : public QAccessibleWidget {
public:
    explicit StatusLabelAccessible(StatusLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        // QLabel tells screen readers of a new caption as a change of its name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("forms::StatusLabel") && object && object->isWidgetType())
        return new StatusLabelAccessible(static_cast<StatusLabel*>(object));
    return nullptr;
}

}  // namespace

StatusLabel::StatusLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(makeInterface); });
}

}  // namespace forms
