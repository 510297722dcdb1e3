#include "forms/form_window.h"

#include "forms/form.h"

#include <QCloseEvent>

namespace forms {

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (form_)
        form_->raiseResize();
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimising makes the inner size 0 and restoring brings it back, often without a resize.
    if (form_ && event->type() == QEvent::WindowStateChange)
        form_->raiseResize();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (form_)
        form_->session().windowClosed();
}

}  // namespace forms
