#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace velograph::view {

namespace {
bool available(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

QString resolveFamily(const QString& stored)
{
    if (available(stored))
        return stored;
    QStringList fallbacks;
    if (stored.compare(u"Lucida Console", Qt::CaseInsensitive) == 0 || stored.contains(u"Courier", Qt::CaseInsensitive))
        fallbacks = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")};
    else
        fallbacks = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const QString& f : fallbacks)
        if (available(f))
            return f;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
} // namespace

QString fontFamilyFor(const QString& stored)
{
    // Asking the font database costs a font-configuration lookup; every paint asks again.
    static QHash<QString, QString> resolved;
    auto it = resolved.constFind(stored);
    if (it == resolved.constEnd())
        it = resolved.insert(stored, resolveFamily(stored));
    return *it;
}

QFont fontFor(const model::TextItem& item)
{
    QFont font(fontFamilyFor(QString::fromStdString(item.fontFamily())));
    if (item.pointSize() > 0 && item.pointSize() < 500)
        font.setPointSizeF(item.pointSize());
    font.setBold(item.bold());
    return font;
}

} // namespace velograph::view
