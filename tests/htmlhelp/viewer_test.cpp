// The real help module, loaded as the programs load it and driven in this process under Qt's
// offscreen platform.

#include <QApplication>
#include <QBuffer>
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
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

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

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// A help file of the given pages, "p0.htm", "p1.htm" ..., page i mapped to context id i + 1.
std::string helpFileOf(const std::string& name, const std::vector<std::string>& pages,
                       std::vector<std::pair<std::string, std::vector<std::uint8_t>>> extra = {})
{
    tools::ChmContents contents;
    contents.title = "Crafted";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        contents.files.push_back({"p" + std::to_string(i) + ".htm", bytesOf(pages[i])});
        contents.contextMap.push_back({static_cast<std::uint32_t>(i + 1), "p" + std::to_string(i) + ".htm"});
    }
    for (auto& file : extra)
        contents.files.push_back(std::move(file));
    const auto bytes = tools::writeChm(contents);
    return writeTemp(name, std::vector<char>(bytes.begin(), bytes.end()));
}

// Shows the page and paints it, so that every picture and style sheet has been asked for.
void showAndPaint(const std::string& file, std::uint32_t id)
{
    ASSERT_NE(htmlHelp()(0, file.c_str(), kHelpContext, id), 0u);
    viewer()->resize(800, 600);
    QApplication::processEvents();
    (void)browser()->document()->size();
    (void)viewer()->grab();
}

// Files that a page must never reach, watched with inotify: any open of them is an event. A
// FIFO's open waits for a writer and makes no event until it returns, so a guard thread stands
// ready as the writer: each time it finds a reader waiting it counts an open and lets the reader
// go on (to an empty read), so that a fault fails the test instead of freezing it.
class Markers {
public:
    Markers()
        : folder_(std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_markers")),
          watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        std::filesystem::create_directories(folder_);
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QString::fromStdString(path("marker.png")), "PNG");
        std::ofstream(path("marker.css")) << "h1 { color: red; }";
        mkfifo(path("fifo").c_str(), 0600);
        EXPECT_GE(watch_, 0);
        for (const char* name : {"marker.png", "marker.css"})
            inotify_add_watch(watch_, path(name).c_str(), IN_OPEN | IN_ACCESS);
        fifoGuard_ = std::thread([this] {
            while (!stop_) {
                const int writer = open(path("fifo").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    ++fifoOpens_;
                    close(writer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    Markers(const Markers&) = delete;
    Markers& operator=(const Markers&) = delete;
    ~Markers()
    {
        stop_ = true;
        fifoGuard_.join();
        close(watch_);
        std::filesystem::remove_all(folder_);
    }

    std::string path(const char* name) const { return (folder_ / name).string(); }
    const std::filesystem::path& folder() const { return folder_; }

    // How many times a marker was opened or read since the last call.
    int touches() const
    {
        int events = fifoOpens_.exchange(0);
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(watch_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++events;
        return events;
    }

private:
    std::filesystem::path folder_;
    int watch_;
    mutable std::atomic<int> fifoOpens_{0};
    std::atomic<bool> stop_{false};
    std::thread fifoGuard_;
};

TEST(HelpViewer, APageNeverOpensALocalFile)
{
    const Markers markers;
    const std::filesystem::path oldFolder = std::filesystem::current_path();
    // Relative names are taken against the working directory by Qt's fallbacks.
    std::filesystem::current_path(markers.folder());
    const std::string png = markers.path("marker.png");
    const std::string css = markers.path("marker.css");
    const std::string upward = "../../" + std::filesystem::relative(png, markers.folder().parent_path().parent_path()).string();
    struct Vector {
        const char* what;
        std::string body;
        std::string head = {}; // Qt follows <link> only in the head
    };
    const Vector vectors[] = {
        {"absolute path", "<img src=\"" + png + "\">"},
        {"file URL", "<img src=\"file://" + png + "\">"},
        {"relative name", "<img src=\"marker.png\">"},
        {"../../ upwards", "<img src=\"" + upward + "\">"},
        {"@import in <style>", "<style>@import url(\"file://" + css + "\");</style><h1>Heading</h1>"},
        {"linked style sheet by path", "<h1>Heading</h1>", "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + css + "\">"},
        {"background picture", "<body background=\"" + png + "\"><table background=\"marker.png\"><tr><td>x</table>"},
        {"style background", "<p style=\"background-image: url(" + png + ")\">x</p>"},
        {"What's This page", "<qt type=detail><img src=\"" + png + "\"></qt>"},
        {"picture that is a FIFO", "<img src=\"fifo\"><img src=\"" + markers.path("fifo") + "\">"},
        {"picture that is a device", "<img src=\"file:///dev/zero\">"},
        // Qt keeps one resource per URL whatever its kind: a picture must not find a style sheet.
        {"one URL as style sheet, then picture", "<img src=\"" + png + "\">",
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + png + "\">"},
        {"one URL in @import, then picture", "<style>@import url(\"" + png + "\");</style><img src=\"" + png + "\">"},
        {"one name as picture, then style sheet", "<img src=\"marker.css\"><style>@import url(marker.css);</style><h1>Heading</h1>"},
        {"one relative name used twice", "<img src=\"marker.png\" width=\"10\">",
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"marker.png\">"},
        {"one FIFO used twice", "<img src=\"fifo\">", "<link rel=\"stylesheet\" type=\"text/css\" href=\"fifo\">"},
        {"one FIFO used twice by path", "<style>@import url(\"" + markers.path("fifo") + "\");</style><img src=\"" +
                                            markers.path("fifo") + "\">"},
    };
    std::vector<std::string> pages;
    for (const Vector& v : vectors)
        pages.push_back("<html><head><title>Crafted</title>" + v.head + "</head><body>" + v.body + "</body></html>");
    // The container's own picture of that name is no picture: nothing may fall back to the disk.
    const std::string file = helpFileOf("velo_local_files.chm", pages, {{"marker.png", bytesOf("not a picture")}});
    EXPECT_EQ(markers.touches(), 0);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(vectors[i].what);
        showAndPaint(file, static_cast<std::uint32_t>(i + 1));
        EXPECT_EQ(markers.touches(), 0) << "a marker file was opened";
        EXPECT_EQ(browser()->documentTitle(), QStringLiteral("Crafted"));
        for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() == 1) {
                EXPECT_NE(block.charFormat().foreground().color(), QColor(Qt::red));
            }
    }
    std::filesystem::current_path(oldFolder);
    std::filesystem::remove(file);
}

// QTextBrowser takes a page that begins "<qt type=detail>" for a What's This text, but only
// while it is on the screen: the page is reached here by a link from one already shown.
TEST(HelpViewer, APageThatBeginsAsAWhatsThisTextIsShownAsAPage)
{
    const Markers markers;
    const std::vector<std::string> pages{
        "<html><head><title>Crafted</title></head><body><a href=\"p1.htm\">next</a></body></html>",
        "<qt type=detail><img src=\"" + markers.path("marker.png") + "\"><title>Crafted</title>detail</qt>",
    };
    const std::string file = helpFileOf("velo_whats_this.chm", pages);
    showAndPaint(file, 1);
    ASSERT_TRUE(viewer()->isVisible());
    clickLink(browser(), QStringLiteral("next"));
    QApplication::processEvents();
    (void)viewer()->grab();
    EXPECT_TRUE(browser()->source().path().endsWith(QLatin1String("p1.htm"))) << browser()->source().toString().toStdString();
    EXPECT_EQ(markers.touches(), 0) << "a marker file was opened";
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("QWhatsThat"))
            << "a What's This window opened";
    std::filesystem::remove(file);
}

TEST(HelpViewer, AHelpFileThatIsNotARegularFileGivesZeroAtOnce)
{
    const Markers markers;
    for (const std::string& file : {markers.path("fifo"), std::string("/dev/zero")}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(htmlHelp()(0, file.c_str(), kHelpContext, 219), 0u);
    }
}

TEST(HelpViewer, PagesQtCannotLayOutShowAShortPageInstead)
{
    auto repeat = [](const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"3,000 nested tables", repeat("<table><tr><td>", 3000)},
        {"30 nested tables", repeat("<table><tr><td>", 30)},
        {"100,000 nested div", repeat("<div>", 100000)},
        {"50,000 nested ul/li", repeat("<ul><li>", 50000)},
        {"10,000 table cells", "<table>" + repeat("<tr>" + repeat("<td>x", 100), 100) + "</table>"},
        {"colspan of 10,000,000 in 40 rows", "<table>" + repeat("<tr><td colspan=10000000>x", 40) + "</table>"},
        {"100 pictures 100,000 pixels tall", repeat("<img src=\"none.png\" height=100000>", 100)},
        {"400 paragraphs with margins of 100,000 pixels", repeat("<p style=\"margin-top: 100000px\">x</p>", 400)},
        {"200,000 empty elements", repeat("<b></b>", 200000)},
        {"60,000 empty links", repeat("<a href=\"p0.htm#x\"></a>", 60000)},
        {"one list of 5,000 items", "<ul>" + repeat("<li>x", 5000) + "</ul>"},
        // Tables outside any cell go where the table before them left off: each goes one deeper.
        {"tables outside cells, 11 deep in the document", "<td></tr>" + repeat("<td></table><i>", 9) + "<td>x"},
        {"6 nested tables and 40 div", repeat("<table><tr><td>", 6) + repeat("<div>", 40) + "fits"},
    };
    std::vector<std::string> pages;
    for (const auto& [what, body] : cases)
        pages.push_back("<html><head><title>Crafted</title></head><body>" + body + "</body></html>");
    const std::string file = helpFileOf("velo_nesting.chm", pages);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        const auto start = std::chrono::steady_clock::now();
        showAndPaint(file, static_cast<std::uint32_t>(i + 1));
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::cout << cases[i].first << ": " << ms << " ms\n";
        const bool fits = i + 1 == pages.size();
        EXPECT_EQ(browser()->documentTitle(), fits ? QStringLiteral("Crafted") : QStringLiteral("Page cannot be shown"));
        EXPECT_EQ(browser()->document()->find(QStringLiteral("fits")).isNull(), !fits);
    }
    std::filesystem::remove(file);
}

TEST(HelpViewer, ManyLargePicturesOnAPageBecomePlaceholdersPastTheBudget)
{
    QImage picture(2000, 2000, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> pictures;
    std::string body;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        pictures.push_back({name, {encoded.begin(), encoded.end()}});
        body += "<img src=\"" + name + "\">";
    }
    const std::string file = helpFileOf("velo_pictures.chm", {"<html><body>" + body + "</body></html>"}, pictures);
    showAndPaint(file, 1);
    std::int64_t pixels = 0;
    int placeholders = 0;
    for (const auto& [name, bytes] : pictures) {
        const QVariant shown = browser()->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(name)));
        const QSize size = shown.value<QPixmap>().size();
        pixels += std::int64_t{size.width()} * size.height();
        placeholders += size == QSize(1, 1);
    }
    EXPECT_LE(pixels, 16 << 20) << "decoded pixels of one page";
    EXPECT_GT(pixels, 0);
    EXPECT_GT(placeholders, 0);
    std::filesystem::remove(file);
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
