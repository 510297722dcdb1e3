#include "forms/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QSpacerItem>

namespace forms {

int captionRoom(const QString& caption)
{
    // Title bars use about the application's font, a little larger at most; three window buttons
    // and the margins take about 120 pixels.
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    return QFontMetrics(font).horizontalAdvance(caption) + 120;
}

void showMessageBox(const MessageRecord& message, QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QString::fromStdString(message.caption));
    box.setText(QString::fromStdString(message.text));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as the programs' users know it
    // A box sized to its text alone shows a short text under a cut caption ("M..."): leave room
    // for the caption and the window manager's buttons beside it.
    const int width = captionRoom(box.windowTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
            grid->columnCount());
    box.exec();
}

}  // namespace forms
