#include "viewer_window.h"

#include "help_browser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace htmlhelp {

namespace {
constexpr int kLocalRole = Qt::UserRole;
}

ViewerWindow::ViewerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      back_(new QToolButton(this)),
      forward_(new QToolButton(this)),
      contents_(new QTreeWidget(this)),
      browser_(new HelpBrowser(this))
{
    // The viewer is a companion of the program's window: it must not keep the program alive
    // after the program's own window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("HelpViewer"));

    back_->setText(tr("Back"));
    back_->setArrowType(Qt::LeftArrow);
    back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_->setEnabled(false);
    forward_->setText(tr("Forward"));
    forward_->setArrowType(Qt::RightArrow);
    forward_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    forward_->setEnabled(false);

    // Screen readers still find the hidden header; it names the tree as the tree is named.
    contents_->setHeaderHidden(true);
    contents_->setColumnCount(1);
    contents_->setHeaderLabel(tr("Contents"));
    contents_->setAccessibleName(tr("Contents"));

    // The pages are written for a light page, with dark text and colours of their own: on a dark
    // desktop palette the page keeps its light ground, so that the text on it can be read.
    QPalette page = browser_->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    browser_->setPalette(page);
    // A keyboard user reaches the page by Tab, and its links by Tab and Return within it.
    browser_->setFocusPolicy(Qt::StrongFocus);
    browser_->setTabChangesFocus(false);

    auto* tools = new QHBoxLayout;
    tools->addWidget(back_);
    tools->addWidget(forward_);
    tools->addStretch();

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 580});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(splitter, 1);
    resize(820, 600);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        selectContentsFor(url);
        updateTitle();
    });
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString local = item->data(0, kLocalRole).toString();
        if (!local.isEmpty())
            browser_->showPage(chmUrl(containerPath(local.toStdString())));
    });
    connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);
}

void ViewerWindow::showTopic(std::shared_ptr<const HelpFile> file, const std::string& topic)
{
    const bool newFile = file_ != file;
    file_ = std::move(file);
    if (newFile) {
        browser_->setHelpFile(file_);
        fillContents();
    }
    // setSource does nothing when the URL is the current one, yet the file may have changed.
    const QUrl url = chmUrl(topic);
    if (browser_->source() == url)
        browser_->reload();
    else
        browser_->showPage(url);
    updateTitle();
    show();
    raise();
    activateWindow();
}

void ViewerWindow::fillContents()
{
    contents_->clear();
    // Parents by depth; an entry deeper than its predecessor's child level hangs below the
    // deepest parent there is.
    std::vector<QTreeWidgetItem*> parents;
    for (const TocEntry& entry : file_->contents()) {
        const auto depth = static_cast<std::size_t>(entry.depth);
        if (parents.size() > depth)
            parents.resize(depth);
        auto* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, QString::fromStdString(entry.name));
        item->setData(0, kLocalRole, QString::fromStdString(entry.local));
        parents.push_back(item);
    }
    contents_->expandAll();
}

void ViewerWindow::selectContentsFor(const QUrl& url)
{
    const std::string page = containerPath(url.path().toStdString());
    const QSignalBlocker quiet(contents_);
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        const QString local = (*it)->data(0, kLocalRole).toString();
        if (!local.isEmpty() && containerPath(local.toStdString()) == page) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
    contents_->clearSelection();
}

void ViewerWindow::updateTitle()
{
    const QString fileTitle = file_ ? QString::fromStdString(file_->system().title) : QString();
    const QString page = browser_->documentTitle();
    browser_->setAccessibleName(page.isEmpty() ? tr("Page") : page);
    if (fileTitle.isEmpty())
        setWindowTitle(page.isEmpty() ? tr("Help") : page);
    else
        setWindowTitle(page.isEmpty() ? fileTitle : page + QStringLiteral(" - ") + fileTitle);
}

} // namespace htmlhelp
