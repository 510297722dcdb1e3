#pragma once

#include <QLabel>

namespace forms {

// A label whose caption is a status, such as a verdict: a screen reader finds it in the status
// role and says the caption each time it changes (a caption set to what it shows already is no
// change, so a program may set it on every tick).
class StatusLabel : public QLabel {
    Q_OBJECT
public:
    StatusLabel(const QString& caption, QWidget* parent);
};

}  // namespace forms
