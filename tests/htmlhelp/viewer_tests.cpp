// The real help module, loaded as the programs load it and driven in this process under Qt's
// offscreen platform.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "chm_writer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

using HtmlHelpFunction = std::uint32_t (*)(std::uint32_t, const char*, std::uint32_t, std::uint32_t);

constexpr const char* kHelpFile = "..\\..\\velographdemohelp\\velographdemohelp.chm";
constexpr std::uint32_t kHelpContext = 15;

// The offscreen platform says on every call that it cannot raise a window; nothing else the
// viewer logs is dropped.
const QtMessageHandler previousHandler = qInstallMessageHandler(
    [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QLatin1String("does not support raise()")))
            previousHandler(type, context, message);
    });

HtmlHelpFunction htmlHelp()
{
    static const HtmlHelpFunction entry = [] {
        void* module = dlopen(VELO_HHCTRL, RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(module, nullptr) << dlerror();
        return module ? reinterpret_cast<HtmlHelpFunction>(dlsym(module, "HtmlHelpA")) : nullptr;
    }();
    return entry;
}

QWidget* viewer()
{
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("HelpViewer")) {
            EXPECT_EQ(found, nullptr) << "more than one viewer window";
            found = w;
        }
    }
    return found;
}

QTextBrowser* browser() { return viewer()->findChild<QTextBrowser*>(); }

std::vector<char> readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Named by process, so that test programs running side by side do not share files.
std::string writeTemp(const std::string& name, const std::vector<char>& bytes)
{
    const auto path = std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// Clicks the link whose text is `text` on the current page, as a person would.
void clickLink(QTextBrowser* b, const QString& text)
{
    QTextCursor link = b->document()->find(text);
    ASSERT_FALSE(link.isNull()) << text.toStdString();
    QTextCursor inside(b->document());
    inside.setPosition(link.selectionStart() + 1);
    b->ensureCursorVisible();
    const QPoint at = b->cursorRect(inside).center() + QPoint(2, 0);
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, at);
}

TEST(HelpViewer, OpensEachProgramsPageAtItsIdInOneWindow)
{
    ASSERT_TRUE(htmlHelp());
    const std::pair<std::uint32_t, const char*> programs[] = {
        {219, "Maskwatch"}, {228, "Vector"}, {210, "Bandfill"}, {220, "Readback"}, {217, "Terrameter"}};
    std::uint32_t first = 0;
    for (const auto& [id, title] : programs) {
        SCOPED_TRACE(title);
        const std::uint32_t handle = htmlHelp()(0, kHelpFile, kHelpContext, id);
        ASSERT_NE(handle, 0u);
        first = first ? first : handle;
        EXPECT_EQ(handle, first) << "later calls reuse the viewer window";
        ASSERT_NE(viewer(), nullptr);
        EXPECT_EQ(handle, static_cast<std::uint32_t>(viewer()->winId()));
        EXPECT_TRUE(viewer()->isVisible());
        EXPECT_EQ(browser()->documentTitle().toStdString(), title);
        // The contents beside the page mark the page shown.
        const QTreeWidgetItem* current = viewer()->findChild<QTreeWidget*>()->currentItem();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->text(0).toStdString(), title);
    }
    // Closed by the user, the same viewer comes back on the next call, in a new native window.
    QWidget* before = viewer();
    before->close();
    const std::uint32_t reopened = htmlHelp()(0, kHelpFile, kHelpContext, 219);
    EXPECT_EQ(viewer(), before);
    EXPECT_TRUE(before->isVisible());
    EXPECT_EQ(reopened, static_cast<std::uint32_t>(before->winId()));
}

TEST(HelpViewer, ReturnsZeroWhenTheFileCannotBeOpenedAtThePage)
{
    ASSERT_TRUE(htmlHelp());
    const std::string notHelp = VELO_SOURCE_DIR "/help/style.css";
    const std::string folder = std::filesystem::temp_directory_path().string();
    struct Case {
        const char* what;
        const char* file;
        std::uint32_t command;
        std::uint32_t id;
    };
    const Case cases[] = {
        {"id the file does not map", kHelpFile, kHelpContext, 999},
        {"missing file", "..\\..\\nowhere\\velographdemohelp.chm", kHelpContext, 219},
        {"not a compiled help file", notHelp.c_str(), kHelpContext, 219},
        {"a folder", folder.c_str(), kHelpContext, 219},
        {"no file name", nullptr, kHelpContext, 219},
        {"unknown command", kHelpFile, 1, 219},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(htmlHelp()(0, test.file, test.command, test.id), 0u);
    }
}

TEST(HelpViewer, FollowsLinksInsideTheFileWithStylesImagesAndHistory)
{
    ASSERT_NE(htmlHelp()(0, kHelpFile, kHelpContext, 219), 0u);
    QTextBrowser* b = browser();
    viewer()->resize(900, 700);
    QApplication::processEvents();

    // The style sheet comes from the container: headings take its colour.
    bool styled = false;
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1)
            styled = block.charFormat().foreground().color() == QColor(0x17, 0x37, 0x5e);
    EXPECT_TRUE(styled) << "the h1 colour of style.css was not applied";

    clickLink(b, QStringLiteral("Using the plot"));
    EXPECT_EQ(b->documentTitle(), QStringLiteral("Using the plot"));
    auto* back = viewer()->findChildren<QToolButton*>().value(0);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(b->documentTitle(), QStringLiteral("Maskwatch"));
    b->forward();
    EXPECT_EQ(b->documentTitle(), QStringLiteral("Using the plot"));

    // The contents list opens pages too; the index page's picture is served from the file.
    auto* tree = viewer()->findChild<QTreeWidget*>();
    const QTreeWidgetItem* top = tree->topLevelItem(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text(0), QStringLiteral("Velograph demos"));
    EXPECT_EQ(top->childCount(), 6);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(top).center());
    EXPECT_EQ(b->documentTitle(), QStringLiteral("Velograph demos"));
    const QVariant picture = b->document()->resource(QTextDocument::ImageResource, QUrl("curve.xpm"));
    // The document keeps what it has decoded as a pixmap; raw bytes when it has not drawn yet.
    const QSize size = picture.typeId() == QMetaType::QPixmap ? picture.value<QPixmap>().size()
                       : picture.typeId() == QMetaType::QImage ? picture.value<QImage>().size()
                                                               : QImage::fromData(picture.toByteArray()).size();
    EXPECT_EQ(size, QSize(32, 24));
}

TEST(HelpViewer, NothingOutsideTheFileIsReadOrFollowed)
{
    const std::string secret = writeTemp("velo_secret.css", {'h', '1', '{', 'c', 'o', 'l', 'o', 'r', ':', 'r', 'e', 'd', '}'});
    auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    tools::ChmContents contents;
    contents.title = "Outside";
    contents.files = {{"a.htm", text("<html><head><title>Inside</title><link rel=\"stylesheet\" href=\"file://" +
                                     secret + "\"></head><body><h1>Heading</h1><p><a href=\"file://" + secret +
                                     "\">local file</a> <a href=\"https://example.org/\">web</a></p></body></html>")}};
    contents.contextMap = {{1, "a.htm"}};
    const auto bytes = tools::writeChm(contents);
    const std::string file = writeTemp("velo_outside.chm", std::vector<char>(bytes.begin(), bytes.end()));

    ASSERT_NE(htmlHelp()(0, file.c_str(), kHelpContext, 1), 0u);
    QTextBrowser* b = browser();
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1) {
            EXPECT_NE(block.charFormat().foreground().color(), QColor(Qt::red)) << "a local style sheet was read";
        }
    for (const char* link : {"local file", "web"}) {
        SCOPED_TRACE(link);
        clickLink(b, QString::fromLatin1(link));
        EXPECT_EQ(b->documentTitle(), QStringLiteral("Inside"));
        EXPECT_EQ(b->source().scheme(), QStringLiteral("chm"));
    }
    std::filesystem::remove(file);
    std::filesystem::remove(secret);
}

TEST(HelpViewer, BadFilesGiveZeroOrAPageAndNeverCrash)
{
    ASSERT_TRUE(htmlHelp());
    std::vector<std::string> files;
    const std::filesystem::path hostile = VELO_TESTDATA "/chm-hostile";
    if (std::filesystem::is_directory(hostile))
        for (const auto& entry : std::filesystem::directory_iterator(hostile))
            files.push_back(entry.path().string());
    const auto whole = readAll(VELO_HELP_FILE);
    ASSERT_FALSE(whole.empty());
    for (std::size_t cut : {std::size_t{0}, std::size_t{0x60}, std::size_t{0x1000}, whole.size() / 2, whole.size() - 1})
        files.push_back(writeTemp("velo_cut_" + std::to_string(cut) + ".chm",
                                  std::vector<char>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut))));
    std::mt19937 random(7);
    for (int copy = 0; copy < 200; ++copy) {
        auto mutated = whole;
        for (int c = std::uniform_int_distribution<int>(1, 8)(random); c > 0; --c)
            mutated[std::uniform_int_distribution<std::size_t>(0, 0x1200)(random)] = static_cast<char>(random());
        files.push_back(writeTemp("velo_mutated_" + std::to_string(copy) + ".chm", mutated));
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        for (std::uint32_t id : {219u, 228u, 210u, 220u, 217u}) {
            // A changed byte may turn a page into other bytes of the file; what counts is that a
            // handle comes with the viewer showing a page of that file.
            if (htmlHelp()(0, file.c_str(), kHelpContext, id) != 0) {
                EXPECT_TRUE(viewer()->isVisible());
                EXPECT_EQ(browser()->source().scheme(), QStringLiteral("chm"));
            }
        }
    }
    for (const std::string& file : files)
        if (file.find(hostile.string()) != 0)
            std::filesystem::remove(file);
}

} // namespace
