#include "forms/interface_font.h"

#include <QApplication>
#include <QFont>

namespace forms {

void useInterfaceFont()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("Liberation Sans"), 8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

}  // namespace forms
