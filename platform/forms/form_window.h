#pragma once

#include <QWidget>

namespace forms {

class Form;

// The top-level Qt widget of a Form: turns Qt's resize, state and close events into the form's.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form* form) : form_(form) {}

    // The form is going away: its events must not reach it any more.
    void detach() { form_ = nullptr; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
};

}  // namespace forms
