// The parts of a help file read from inside the container: the context map, the table of
// contents, "/#SYSTEM", and the names programs and links give.

#include "context_map.h"
#include "help_file.h"
#include "sitemap.h"
#include "system_file.h"

#include <gtest/gtest.h>

namespace htmlhelp {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes ivbOf(std::uint32_t statedCount, std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> pairs)
{
    Bytes b;
    put32(b, statedCount);
    for (auto [id, offset] : pairs) {
        put32(b, id);
        put32(b, offset);
    }
    return b;
}

TEST(ContextMap, KeepsOnlyPairsThatLieInsideBothFiles)
{
    const std::string text("\0one.htm\0two.htm\0unterminated", 29);
    const Bytes strings(text.begin(), text.end());
    struct Case {
        const char* what;
        Bytes ivb;
        ContextMap expected;
    };
    const Case cases[] = {
        {"two pairs", ivbOf(16, {{1, 1}, {2, 9}}), {{1, "one.htm"}, {2, "two.htm"}}},
        {"count says more than the file holds", ivbOf(0xFFFFFFF8, {{1, 1}}), {{1, "one.htm"}}},
        {"count says less: the rest is ignored", ivbOf(8, {{1, 1}, {2, 9}}), {{1, "one.htm"}}},
        {"count not a multiple of 8", ivbOf(12, {{1, 1}, {2, 9}}), {{1, "one.htm"}}},
        {"offset past #STRINGS", ivbOf(16, {{1, 1000}, {2, 9}}), {{2, "two.htm"}}},
        {"offset of the empty first string", ivbOf(8, {{1, 0}}), {}},
        {"string without its terminator", ivbOf(8, {{1, 17}}), {}},
        {"first pair for an id wins", ivbOf(16, {{1, 9}, {1, 1}}), {{1, "two.htm"}}},
        {"too short for a count", Bytes{1, 0}, {}},
        {"half a pair", [] { Bytes b = ivbOf(16, {{1, 1}}); b.resize(b.size() + 4); return b; }(),
         {{1, "one.htm"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(parseContextMap(test.ivb, strings), test.expected);
    }
}

TEST(Sitemap, ReadsNestingAndTheLooseHtmlOfRealFiles)
{
    const std::string html = R"(
<!-- <object type="text/sitemap"><param name="Name" value="commented out"></object> -->
<OBJECT type="text/site properties"><param name="ImageType" value="Folder"></OBJECT>
<ul>
 <LI><Object Type="TEXT/SITEMAP"><PARAM NAME="name" VALUE='Top &amp; more'><param name=Local value=top.htm></Object>
 <ul>
  <li><object type="text/sitemap"><param name="Local" value="a.htm#x"><param name="Name" value="A &#233;&#x263A;"></object>
  <li><object type="text/sitemap"><param name="Name" value="Folder only"></object>
 </ul>
 <li><object type="text/sitemap"><param name="Name" value="Second"><param name="Local" value="b.htm"><param name="Local" value="ignored.htm"></object>
</ul>
</ul></ul>
<li><object type="text/sitemap"><param name="Name" value="After stray closes"></object>
<object type="text/sitemap"><param name="Name" value="unterminated)";
    const std::vector<TocEntry> expected{
        {"Top & more", "top.htm", 0},
        {"A \xC3\xA9\xE2\x98\xBA", "a.htm#x", 1},
        {"Folder only", "", 1},
        {"Second", "b.htm", 0},
        {"After stray closes", "", 0},
    };
    EXPECT_EQ(parseSitemap(html), expected);
}

TEST(Sitemap, ReadingStopsAtTheBoundOnEntries)
{
    std::string html = "<ul>";
    for (std::size_t i = 0; i < kMaxTocEntries + 10; ++i)
        html += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + std::to_string(i) + "\"></object>";
    const std::vector<TocEntry> entries = parseSitemap(html);
    ASSERT_EQ(entries.size(), kMaxTocEntries);
    EXPECT_EQ(entries.front().name, "0");
    EXPECT_EQ(entries.back().name, std::to_string(kMaxTocEntries - 1));
}

TEST(Sitemap, DeepNestingIsKeptAtTheDeepestLevel)
{
    std::string html;
    for (int i = 0; i < 10000; ++i)
        html += "<ul>";
    html += R"(<li><object type="text/sitemap"><param name="Name" value="deep"></object>)";
    EXPECT_EQ(parseSitemap(html), (std::vector<TocEntry>{{"deep", "", kMaxTocDepth}}));
}

TEST(SystemFile, ReadsTextRecordsAndStopsAtATruncatedOne)
{
    Bytes b;
    put32(b, 3);
    auto record = [&](std::uint16_t code, const std::string& text) {
        b.push_back(static_cast<std::uint8_t>(code));
        b.push_back(0);
        b.push_back(static_cast<std::uint8_t>(text.size()));
        b.push_back(0);
        b.insert(b.end(), text.begin(), text.end());
    };
    record(0, std::string("toc.hhc\0", 8));
    record(9, "compiler");
    record(3, "no terminator");
    record(2, "index.htm"); // claims more than is left once cut below
    b.resize(b.size() - 3);
    const SystemInfo info = parseSystemFile(b);
    EXPECT_EQ(info.contentsFile, "toc.hhc");
    EXPECT_EQ(info.title, "no terminator");
    EXPECT_EQ(info.defaultTopic, "");
}

TEST(HelpPaths, LinksBecomeContainerPaths)
{
    EXPECT_EQ(containerPath("maskwatch.htm"), "/maskwatch.htm");
    EXPECT_EQ(containerPath("./sub/../maskwatch.htm#calls"), "/maskwatch.htm");
    EXPECT_EQ(containerPath("/a/b.htm?x=1"), "/a/b.htm");
    EXPECT_EQ(containerPath("..\\..\\a.htm"), "/a.htm");
}

} // namespace
} // namespace htmlhelp
