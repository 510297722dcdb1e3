#pragma once

#include "help_file.h"

#include <QWidget>

#include <memory>

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace htmlhelp {

class HelpBrowser;

// The help viewer: the file's table of contents beside the page, with back and forward.
// One window serves every call; showing another file replaces the contents.
class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit ViewerWindow(QWidget* parent = nullptr);

    // Shows `topic` (a container path) of `file`, raising the window.
    void showTopic(std::shared_ptr<const HelpFile> file, const std::string& topic);

    HelpBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }

private:
    void fillContents();
    void selectContentsFor(const QUrl& url);
    void updateTitle();

    std::shared_ptr<const HelpFile> file_;
    QToolButton* back_;
    QToolButton* forward_;
    QTreeWidget* contents_;
    HelpBrowser* browser_;
};

} // namespace htmlhelp
