#include "forms/message_box.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace forms {

void showMessageBox(const MessageRecord& message, QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QString::fromStdString(message.caption));
    box.setText(QString::fromStdString(message.text));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as the programs' users know it
    box.exec();
}

}  // namespace forms
