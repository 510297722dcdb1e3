// What stands between a help page and Qt's rich-text engine: the nesting measured before a page
// is parsed, and the pixel budget of its pictures.

#include "chm_writer.h"
#include "help_browser.h"
#include "help_file.h"
#include "page_height.h"
#include "page_nesting.h"
#include "picture_cache.h"
#include "repeated_scan_jpeg.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace htmlhelp {
namespace {

QString repeat(const char* piece, int times) { return QString::fromLatin1(piece).repeated(times); }

TEST(PageNesting, FollowsTheParsersRulesForImplicitClosingAndInsertedParents)
{
    struct Case {
        const char* what;
        QString html;
        int elements;
        int tables;
    };
    const Case cases[] = {
        {"paragraphs close their predecessor", QStringLiteral("<p>a<p>b<p>c"), 1, 0},
        {"list items close theirs", QStringLiteral("<ul><li>a<li>b<li>c</ul>"), 2, 0},
        {"cells and rows close theirs", QStringLiteral("<table><tr><td>a<td>b<tr><td>c</table>"), 3, 1},
        {"a cell without a table brings a table and a row", QStringLiteral("<td>a<td>b<td>c"), 3, 1},
        {"a row without a table brings a table", QStringLiteral("<tr><tr><tr>"), 2, 1},
        {"a cell in an inner table without rows goes up to the outer row",
         QStringLiteral("<table><tr><td><table><td><table><td>"), 4, 2},
        {"tables inside one another", QStringLiteral("<table><table><table>"), 3, 3},
        {"empty and self-closed elements", QStringLiteral("<br><img src=x><hr><meta><div/><b />"), 0, 0},
        {"a close tag closes what lies inside", QStringLiteral("<div><b><i></div><div>"), 3, 0},
        {"a stray close tag changes nothing", QStringLiteral("<div></x></span><div>"), 2, 0},
        {"a close tag inside quotes is a value", QStringLiteral("<div title=\"></div>\"><div title='</div>'><div>"), 3, 0},
        {"a comment hides tags", QStringLiteral("<!-- <div><div> --><!doctype html><div>"), 1, 0},
        {"space before the name still makes a tag", QStringLiteral("< div>< div>"), 2, 0},
        {"a '<' inside a tag belongs to it", QStringLiteral("<div<div>"), 1, 0},
        {"a name with a character reference may be a table",
         QStringLiteral("<&#116;able><&#116;able>"), 6, 2},
        {"nameless tags are text", QStringLiteral("<><>< >"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageNesting n = measureNesting(c.html, NestingLimits{1000, 1000});
        EXPECT_EQ(n.elements, c.elements);
        EXPECT_EQ(n.tables, c.tables);
    }
}

TEST(PageNesting, TableCellsCountTheGridThatSpansMake)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"<table><tr><td><td><tr><td></table>", 4},
        {"<table><tr><td colspan=10><tr><td rowspan=\"5\"></table>", 60},
        {"<td colspan=1000000>", 1000000},
        {"<table><tr><td></table><table><tr><td><td/></table>", 3},
        {"<table><tr><td><table><tr><td><td></table></table>", 3},
        {"<table><tr><td colspan=0 rowspan=x></table>", 1},
    };
    for (const auto& [html, cells] : cases) {
        SCOPED_TRACE(html);
        EXPECT_EQ(measureNesting(QString::fromLatin1(html), NestingLimits{1000, 1000, 1 << 30}).tableCells, cells);
    }
}

TEST(PageNesting, StopsJustPastALimit)
{
    const NestingLimits limits;
    const PageNesting divs = measureNesting(repeat("<div>", 100000), limits);
    EXPECT_EQ(divs.elements, limits.elements + 1);
    EXPECT_FALSE(divs.within(limits));
    const PageNesting tables = measureNesting(repeat("<table><tr><td>", 3000), limits);
    EXPECT_EQ(tables.tables, limits.tables + 1);
    EXPECT_TRUE(measureNesting(repeat("<table><tr><td>", 6) + repeat("<div>", 40), limits).within(limits));
    // Elements side by side count together, empty and self-closed ones too.
    const PageNesting empty = measureNesting(repeat("<b></b>", 200000), limits);
    EXPECT_EQ(empty.allElements, limits.allElements + 1);
    EXPECT_FALSE(empty.within(limits));
    EXPECT_FALSE(measureNesting(repeat("<br>", 30000) + repeat("<img src=x/>", 30000), limits).within(limits));
    EXPECT_TRUE(measureNesting(repeat("<a href=\"p.htm\">x</a>", 50000), limits).within(limits));
}

TEST(PageNesting, ListItemsCountTheItemsBeforeThemInTheirList)
{
    const std::pair<QString, std::int64_t> cases[] = {
        {QStringLiteral("<ul><li>a<li>b<li>c<li>d</ul>"), 0 + 1 + 2 + 3},
        {QStringLiteral("<ul><li>a<li>b</ul><ol><li>c<li>d</ol>"), 1 + 1},
        {QStringLiteral("<ul><li>a<ul><li>b<li>c</ul><li>d</ul>"), 1 + 1},
        {QStringLiteral("<li>a<li>b<li>c"), 0},
        {QStringLiteral("<ol><li/><li/><&#108;i><li>"), 0 + 1 + 2 + 3},
    };
    for (const auto& [html, steps] : cases) {
        SCOPED_TRACE(html.toStdString());
        EXPECT_EQ(measureNesting(html).listItemSteps, steps);
    }
    const NestingLimits limits;
    EXPECT_FALSE(measureNesting(QStringLiteral("<ul>") + repeat("<li>x", 3001), limits).within(limits));
    const QString hundredLists = (QStringLiteral("<ul>") + repeat("<li>x", 300) + QStringLiteral("</ul>")).repeated(100);
    EXPECT_TRUE(measureNesting(hundredLists, limits).within(limits));
}

TEST(PageNesting, CountsStyleSheetsTheirBytesAndTheDepthOfEveryElement)
{
    struct Case {
        const char* what;
        QString html;
        int sheets;
        std::int64_t bytes;
        std::int64_t depthSum;
    };
    const Case cases[] = {
        // A link is left open, the deeper choice: what follows counts one level down.
        {"a link, a style element and an import in it",
         QStringLiteral("<link rel=stylesheet href=a.css><style>@import url(b.css); p {}</style><p>x</p>"), 3, 24, 1 + 2 + 2},
        {"imports in any case", QStringLiteral("<style>@IMPORT url(a.css); @import url(a.css);</style>"), 3, 39, 1},
        {"depths add up", QStringLiteral("<div><div><b>x</b><br></div></div>"), 0, 0, 1 + 2 + 3 + 3},
        {"an unclosed style element runs to the end", QStringLiteral("<style>p {}<p>x"), 1, 8, 1 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageNesting n = measureNesting(c.html);
        EXPECT_EQ(n.styleSheets, c.sheets);
        EXPECT_EQ(n.styleBytes, c.bytes);
        EXPECT_EQ(n.depthSum, c.depthSum);
    }
    const NestingLimits limits;
    EXPECT_FALSE(measureNesting(repeat("<link rel=stylesheet href=s.css>", limits.styleSheets + 1), limits).within(limits));
    // Style text that would be matched against too many elements, or is too long by itself.
    EXPECT_FALSE(measureNesting(QStringLiteral("<style>") + repeat(".c { color: red }", 4000) + QStringLiteral("</style>") +
                                    repeat("<b>x</b>", 2000), limits).within(limits));
    EXPECT_TRUE(measureNesting(QStringLiteral("<style>") + repeat(".c { color: red }", 400) + QStringLiteral("</style>") +
                                   repeat("<b>x</b>", 2000), limits).within(limits));
}

TEST(PageNesting, EveryPageOfTheBuiltHelpFileHasRoomToSpare)
{
    const HelpFile file = HelpFile::fromFile(VELO_HELP_FILE);
    int pages = 0;
    for (const std::string& name : file.archive().names()) {
        if (!QString::fromStdString(name).endsWith(QLatin1String(".htm")))
            continue;
        SCOPED_TRACE(name);
        ++pages;
        const auto bytes = file.archive().read(name);
        ASSERT_TRUE(bytes);
        const PageNesting n = measureNesting(QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                                                               static_cast<qsizetype>(bytes->size())));
        const NestingLimits limits;
        EXPECT_LE(n.elements, limits.elements / 4);
        EXPECT_LE(n.tables, limits.tables / 3);
        EXPECT_LE(n.tableCells, limits.tableCells / 10);
        EXPECT_LE(n.allElements, limits.allElements / 50);
        EXPECT_LE(n.listItemSteps, limits.listItemSteps / 100);
        // With the help's own style sheet.
        EXPECT_TRUE(n.styleFits(n.styleSheets, n.styleBytes + 10 * 1024, limits));
        QTextDocument parsed;
        // Style sheets and pictures play no part here; the parser must not look on the disk.
        parsed.setResourceProvider([](const QUrl&) { return QVariant(QStringLiteral(" ")); });
        parsed.setHtml(QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size())));
        EXPECT_LE(estimatePageHeight(parsed, [](const QString&) { return QSizeF(64, 64); }), kMaxPageHeight / 10);
    }
    EXPECT_GE(pages, 5);
}

std::vector<std::uint8_t> png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

TEST(PictureCache, KeepsThePixelsOfAPageAndOfTheCacheWithinTheirLimits)
{
    PictureCache cache(PictureLimits{100, 150});
    const auto tenByTen = png(10, 10);
    int reads = 0;
    auto reader = [&](const std::vector<std::uint8_t>& bytes) {
        return [&reads, &bytes]() -> std::optional<std::vector<std::uint8_t>> { ++reads; return bytes; };
    };
    const QSize full(10, 10), placeholder(1, 1);

    EXPECT_EQ(cache.picture("/a.png", reader(tenByTen)).size(), full);
    EXPECT_EQ(cache.picture("/a.png", reader(tenByTen)).size(), full) << "the same picture twice costs once";
    EXPECT_EQ(cache.picture("/b.png", reader(tenByTen)).size(), placeholder) << "past the page's pixels";
    EXPECT_EQ(cache.pagePixels(), 100);

    cache.beginPage();
    EXPECT_EQ(cache.picture("/b.png", reader(tenByTen)).size(), full);
    EXPECT_EQ(cache.cachedPixels(), 100) << "a, kept on the page before, made room for b";
    EXPECT_EQ(cache.picture("/a.png", reader(tenByTen)).size(), placeholder);

    cache.beginPage();
    const int before = reads;
    EXPECT_EQ(cache.picture("/b.png", reader(tenByTen)).size(), full);
    EXPECT_EQ(reads, before) << "b was kept decoded";
    EXPECT_LE(cache.cachedPixels(), 150);

    // Past either limit by its header alone, or not a picture at all.
    cache.beginPage();
    EXPECT_EQ(cache.picture("/wide.png", reader(png(101, 1))).size(), placeholder);
    const std::vector<std::uint8_t> text{'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_EQ(cache.picture("/page.htm", reader(text)).size(), placeholder);
    EXPECT_EQ(cache.picture("/gone.png", [] { return std::optional<std::vector<std::uint8_t>>(); }).size(), placeholder);
}

TEST(PictureCache, AJpegOfTooManyScansIsRefusedBeforeItIsDecoded)
{
    PictureCache cache;
    auto reader = [](std::vector<std::uint8_t> bytes) {
        return [bytes] { return std::optional<std::vector<std::uint8_t>>(bytes); };
    };
    EXPECT_EQ(cache.picture("/few.jpg", reader(tools::jpegWithRepeatedScan(64, 48, 20))).size(), QSize(64, 48));
    EXPECT_EQ(cache.picture("/many.jpg", reader(tools::jpegWithRepeatedScan(64, 48, 2000))).size(), QSize(1, 1));
}

// Pages of a small file shown in a browser of this process, so that the budget can be read.
TEST(PictureCache, TheDocumentKeepsNoPicturesOfEarlierPages)
{
    tools::ChmContents contents;
    contents.title = "Pictures";
    const auto bytes = png(20, 20);
    for (char page : {'a', 'b'}) {
        const std::string name(1, page);
        contents.files.push_back({name + ".htm", [&] {
            const std::string html = "<html><body><img src=\"" + name + ".png\"></body></html>";
            return std::vector<std::uint8_t>(html.begin(), html.end());
        }()});
        contents.files.push_back({name + ".png", bytes});
    }
    HelpBrowser browser;
    browser.setHelpFile(std::make_shared<const HelpFile>(HelpFile::fromArchive(ChmArchive::fromBytes(tools::writeChm(contents)))));
    browser.resize(300, 200);
    browser.showPage(chmUrl("/a.htm"));
    (void)browser.document()->size();
    (void)browser.grab();
    EXPECT_EQ(browser.pictures().pagePixels(), 400);
    browser.showPage(chmUrl("/b.htm"));
    (void)browser.grab();
    EXPECT_EQ(browser.pictures().pagePixels(), 400);
    // a.png again goes through the browser, and so through the budget, not around it.
    (void)browser.document()->resource(QTextDocument::ImageResource, QUrl("a.png"));
    EXPECT_EQ(browser.pictures().pagePixels(), 800);
}

// A style sheet is given to a page only within the page's style budget, and the answer for a URL
// holds for both documents that parse the page.
TEST(HelpBrowser, AStyleSheetPastThePagesStyleBudgetIsNotGiven)
{
    auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    std::string manyRules;
    for (int i = 0; i < 10000; ++i)
        manyRules += "b i" + std::to_string(i) + ", * b { color: red }\n";
    std::string manyElements = "<html><body>";
    for (int i = 0; i < 5000; ++i)
        manyElements += "<b>x</b>";
    tools::ChmContents contents;
    contents.title = "Styles";
    contents.files = {{"few.htm", bytes("<html><body><b>x</b></body></html>")}, {"many.htm", bytes(manyElements)},
                      {"small.css", bytes("b { color: red }")}, {"large.css", bytes(manyRules)}};
    HelpBrowser browser;
    browser.setHelpFile(std::make_shared<const HelpFile>(HelpFile::fromArchive(ChmArchive::fromBytes(tools::writeChm(contents)))));
    auto given = [&](const char* name) {
        return browser.loadResource(QTextDocument::StyleSheetResource, QUrl(QString::fromLatin1(name))).toString().size() > 100;
    };
    browser.showPage(chmUrl("/few.htm"));
    EXPECT_TRUE(given("large.css"));
    browser.showPage(chmUrl("/many.htm"));
    EXPECT_FALSE(given("large.css")) << "10,000 rules for 5,000 elements";
    EXPECT_EQ(browser.loadResource(QTextDocument::StyleSheetResource, QUrl("small.css")).toString(),
              QStringLiteral("b { color: red }"));
    EXPECT_FALSE(given("large.css")) << "asked again";
}

// Qt keeps one resource per URL, whatever kind it was asked for as; the answer to a second kind
// must not be read from the answer to the first.
TEST(HelpBrowser, AURLIsTheKindItWasFirstAskedForOnAPageAndNothingAsTheOther)
{
    tools::ChmContents contents;
    contents.title = "Kinds";
    const std::string page = "<html><body>x</body></html>";
    const std::string sheet = "h1 { color: red; }";
    contents.files = {{"a.htm", {page.begin(), page.end()}}, {"b.htm", {page.begin(), page.end()}},
                      {"s.css", {sheet.begin(), sheet.end()}}, {"i.png", png(10, 10)}};
    HelpBrowser browser;
    browser.setHelpFile(std::make_shared<const HelpFile>(HelpFile::fromArchive(ChmArchive::fromBytes(tools::writeChm(contents)))));
    auto styleSheet = [&](const char* name) {
        return browser.loadResource(QTextDocument::StyleSheetResource, QUrl(QString::fromLatin1(name))).toString();
    };
    auto picture = [&](const char* name) {
        return browser.loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name))).value<QPixmap>().size();
    };
    browser.showPage(chmUrl("/a.htm"));
    EXPECT_EQ(styleSheet("s.css"), QString::fromStdString(sheet));
    EXPECT_EQ(picture("i.png"), QSize(10, 10));
    EXPECT_EQ(picture("s.css"), QSize(1, 1));
    EXPECT_FALSE(styleSheet("i.png").contains(QLatin1String("PNG"))) << "a picture's bytes given as a style sheet";
    EXPECT_EQ(picture("i.png"), QSize(10, 10)) << "the first kind keeps its answer";

    // Another page starts afresh.
    browser.showPage(chmUrl("/b.htm"));
    EXPECT_TRUE(styleSheet("i.png").contains(QLatin1String("PNG")));
    EXPECT_EQ(picture("i.png"), QSize(1, 1));
}

} // namespace
} // namespace htmlhelp
