#include "help_browser.h"

#include "image_handler.h"
#include "page_height.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace htmlhelp {

namespace {

// Shown in place of a page that Qt could not lay out in reasonable time, memory and stack.
const char* const kPageTooDeep =
    "<html><head><title>Page cannot be shown</title></head><body>"
    "<h1>This page cannot be shown</h1>"
    "<p>It is nested more deeply, holds more elements, or is laid out larger than the help viewer "
    "can show.</p>"
    "</body></html>";

// A style sheet that is not in the file: not empty, so that Qt does not go looking for it.
const char* const kNoStyleSheet = "/* not in the help file */";

// The most tables inside one another in a parsed document. Qt's importer places tables that lie
// outside any cell where the table before them left off, so that a page may nest deeper in the
// document than its tags do.
int deepestTables(QTextFrame* frame)
{
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, deepestTables(child));
    return deepest + (qobject_cast<QTextTable*>(frame) ? 1 : 0);
}

} // namespace

QUrl chmUrl(const std::string& containerPath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kChmScheme));
    url.setPath(QString::fromStdString(containerPath));
    return url;
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    ImageHandler::install(*document());
    // Links are followed here, so that one leading out of the container leaves the page as it is
    // instead of showing an empty one.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String(kChmScheme))
            showPage(url);
    });
}

void HelpBrowser::setHelpFile(std::shared_ptr<const HelpFile> file)
{
    file_ = std::move(file);
    pictures_.clear();
    kinds_.clear();
    clearHistory();
}

void HelpBrowser::showPage(const QUrl& url)
{
    setSource(url, QTextDocument::HtmlResource);
}

std::optional<std::vector<std::uint8_t>> HelpBrowser::read(const QUrl& name) const
{
    const QUrl url = resolved(name);
    if (!file_ || url.scheme() != QLatin1String(kChmScheme))
        return std::nullopt;
    return file_->archive().read(containerPath(url.path().toStdString()));
}

QString HelpBrowser::page(const QUrl& name)
{
    pictures_.beginPage();
    kinds_.clear();
    page_ = {};
    styleBytes_ = 0;
    styleSheets_ = 0;
    styleSheetGiven_.clear();
    const auto bytes = read(name);
    if (!bytes)
        return {};
    const QByteArray html(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    // Decoded as QTextBrowser would, so that the text measured is the text Qt parses.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder(html);
    page_ = measureNesting(text, nesting_);
    if (!page_.within(nesting_) || !fitsLayout(text, name))
        return QString::fromLatin1(kPageTooDeep);
    // A page that starts with "<qt type=detail>" would be shown by QTextBrowser as a What's This
    // popup, whose document reads local files itself; a leading space keeps it a page.
    if (text.startsWith(QLatin1String("<qt")))
        text.prepend(u' ');
    return text;
}

bool HelpBrowser::fitsLayout(const QString& text, const QUrl& page)
{
    // Parsed once more in a document of its own, which asks this browser for its resources
    // as the shown one does, but is never laid out.
    QTextDocument parsed(this);
    parsed.setBaseUrl(page.adjusted(QUrl::RemoveFilename));
    parsed.setHtml(text);
    if (deepestTables(parsed.rootFrame()) > nesting_.tables)
        return false;
    const double height = estimatePageHeight(parsed, [&](const QString& name) {
        return QSizeF(picture(page.resolved(QUrl(name))).size());
    });
    return height <= kMaxPageHeight;
}

QPixmap HelpBrowser::picture(const QUrl& url)
{
    if (!file_ || url.scheme() != QLatin1String(kChmScheme))
        return PictureCache::placeholder();
    return pictures_.picture(containerPath(url.path().toStdString()), [&] { return read(url); });
}

bool HelpBrowser::styleSheetFits(const QUrl& url, const QString& css)
{
    if (const auto given = styleSheetGiven_.find(url); given != styleSheetGiven_.end())
        return given->second;
    const int sheets = page_.styleSheets + styleSheets_ + countImports(css);
    const std::int64_t bytes = page_.styleBytes + styleBytes_ + css.size();
    const bool fits = page_.styleFits(sheets, bytes, nesting_);
    if (fits) {
        styleSheets_ = sheets - page_.styleSheets;
        styleBytes_ = bytes - page_.styleBytes;
    }
    styleSheetGiven_.emplace(url, fits);
    return fits;
}

bool HelpBrowser::askedAsAnotherKind(int type, const QUrl& url)
{
    return kinds_.emplace(url, type).first->second != type;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    switch (type) {
    case QTextDocument::ImageResource:
        if (askedAsAnotherKind(type, resolved(name)))
            return PictureCache::placeholder();
        return picture(resolved(name));
    case QTextDocument::StyleSheetResource: {
        if (askedAsAnotherKind(type, resolved(name)))
            return QString::fromLatin1(kNoStyleSheet);
        const auto bytes = read(name);
        if (!bytes || bytes->empty())
            return QString::fromLatin1(kNoStyleSheet);
        QString css = QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
        if (!styleSheetFits(resolved(name), css))
            return QString::fromLatin1(kNoStyleSheet);
        return css;
    }
    case QTextDocument::HtmlResource:
    case QTextDocument::MarkdownResource:
    case QTextDocument::UnknownResource:
        return page(name);
    default:
        return QByteArray(" ");
    }
}

} // namespace htmlhelp
