#pragma once

#include "help_file.h"
#include "page_nesting.h"
#include "picture_cache.h"

#include <QTextBrowser>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace htmlhelp {

// The URL scheme of pages and resources inside the open help file: "chm:/maskwatch.htm".
inline constexpr const char* kChmScheme = "chm";

QUrl chmUrl(const std::string& containerPath);

// A text browser that takes its pages, style sheets and images from the open help file, so
// that links between pages, back and forward work inside the container. Nothing outside the
// container is read or opened: a page of a help file cannot reach local files or the network.
// Every resource asked for gets an answer, a placeholder where the file has none, because Qt
// reads a local file itself when the answer is empty; pictures are drawn by the viewer's own
// handler, which never reads a file either. A URL that a page asks for as a picture and as a
// style sheet is the kind it was asked for first, and nothing as the other. Pages nested too
// deeply or too large for Qt to lay out, pictures past the pixel budget and style sheets past
// the page's style budget are replaced before Qt sees them.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void setHelpFile(std::shared_ptr<const HelpFile> file);
    // Shows a page of the open file as HTML, whatever its name ends in.
    void showPage(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;

    const PictureCache& pictures() const { return pictures_; }

private:
    QUrl resolved(const QUrl& name) const { return name.isRelative() ? source().resolved(name) : name; }
    std::optional<std::vector<std::uint8_t>> read(const QUrl& name) const;
    bool askedAsAnotherKind(int type, const QUrl& url);
    bool styleSheetFits(const QUrl& url, const QString& css);
    QString page(const QUrl& name);
    bool fitsLayout(const QString& text, const QUrl& page);
    QPixmap picture(const QUrl& url);

    std::shared_ptr<const HelpFile> file_;
    PictureCache pictures_;
    NestingLimits nesting_;
    // The kind (picture or style sheet) each URL of the page was first asked for as.
    std::map<QUrl, int> kinds_;
    // The page's measures, the style sheets given to it so far (their bytes, and the sheets they
    // and the page name), and whether each style sheet URL was given: both documents that parse
    // a page ask for its sheets, and must get the same answers.
    PageNesting page_;
    std::int64_t styleBytes_ = 0;
    int styleSheets_ = 0;
    std::map<QUrl, bool> styleSheetGiven_;
};

} // namespace htmlhelp
