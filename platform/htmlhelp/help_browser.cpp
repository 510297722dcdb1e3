#include "help_browser.h"

#include <QByteArray>

namespace htmlhelp {

QUrl chmUrl(const std::string& containerPath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kChmScheme));
    url.setPath(QString::fromStdString(containerPath));
    return url;
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Links are followed here, so that one leading out of the container leaves the page as it is
    // instead of showing an empty one.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String(kChmScheme))
            setSource(url);
    });
}

void HelpBrowser::setHelpFile(std::shared_ptr<const HelpFile> file)
{
    file_ = std::move(file);
    clearHistory();
}

QVariant HelpBrowser::loadResource(int /*type*/, const QUrl& name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!file_ || url.scheme() != QLatin1String(kChmScheme))
        return {};
    const auto bytes = file_->archive().read(containerPath(url.path().toStdString()));
    if (!bytes)
        return {};
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

} // namespace htmlhelp
