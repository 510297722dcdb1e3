#pragma once

#include "help_file.h"

#include <QTextBrowser>

#include <memory>

namespace htmlhelp {

// The URL scheme of pages and resources inside the open help file: "chm:/maskwatch.htm".
inline constexpr const char* kChmScheme = "chm";

QUrl chmUrl(const std::string& containerPath);

// A text browser that takes its pages, style sheets and images from the open help file, so
// that links between pages, back and forward work inside the container. Nothing outside the
// container is read or opened: a page of a help file cannot reach local files or the network.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void setHelpFile(std::shared_ptr<const HelpFile> file);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::shared_ptr<const HelpFile> file_;
};

} // namespace htmlhelp
