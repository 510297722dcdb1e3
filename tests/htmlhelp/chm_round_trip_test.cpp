// The help compiler's output read back by the reader (and by libmspack's own directory search),
// and the compiler's refusals.

#include "chm_fixture.h"
#include "help_file.h"

#include <gtest/gtest.h>
#include <mspack.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace htmlhelp {
namespace {

using testing::bytesOf;
using testing::smallContents;

TEST(ChmRoundTrip, FilesContextMapContentsAndTitleComeBack)
{
    const tools::ChmContents contents = smallContents();
    const HelpFile file = HelpFile::fromArchive(ChmArchive::fromBytes(tools::writeChm(contents)));

    for (const auto& [name, data] : contents.files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(file.archive().read("/" + name), data);
    }
    // Lookups ignore ASCII case and the leading slash, as links in pages do.
    EXPECT_EQ(file.archive().read("SUB/B.HTM"), contents.files[1].second);
    EXPECT_FALSE(file.archive().read("/missing.htm"));

    EXPECT_EQ(file.contextMap(), (ContextMap{{7, "a.htm"}, {4000000000u, "sub/b.htm"}}));
    EXPECT_EQ(file.topicFor(7), "/a.htm");
    EXPECT_EQ(file.topicFor(4000000000u), "/sub/b.htm");
    EXPECT_FALSE(file.topicFor(8));

    EXPECT_EQ(file.contents(), (std::vector<TocEntry>{{"A", "a.htm", 0}, {"B", "sub/b.htm", 1}}));
    EXPECT_EQ(file.system().title, "Small");
    EXPECT_EQ(file.system().defaultTopic, "a.htm");
}

TEST(ChmRoundTrip, SameContentsGiveTheSameBytes)
{
    EXPECT_EQ(tools::writeChm(smallContents()), tools::writeChm(smallContents()));
}

// Enough files for several directory chunks and an index chunk: every file must be found both
// by walking the listing chunks and by libmspack's own search through the index and the
// quick-reference entries.
TEST(ChmRoundTrip, ManyFilesSpanSeveralDirectoryChunks)
{
    tools::ChmContents contents;
    contents.title = "Many";
    for (int i = 0; i < 600; ++i) {
        const std::string name = "pages/Page_" + std::to_string(i * 7919 % 1000) + ".htm";
        contents.files.emplace_back(name, bytesOf("page " + std::to_string(i)));
    }
    contents.contextMap = {{1, contents.files.front().first}, {2, contents.files.back().first}};
    const auto bytes = tools::writeChm(contents);
    ASSERT_GT(bytes.size(), 3u * 4096u) << "the fixture should need more than one chunk";

    const HelpFile file = HelpFile::fromArchive(ChmArchive::fromBytes(bytes));
    EXPECT_EQ(file.archive().names().size(), contents.files.size() + 3); // + #IVB, #STRINGS, #SYSTEM
    for (const auto& [name, data] : contents.files)
        ASSERT_EQ(file.archive().read(name), data) << name;
    EXPECT_EQ(file.topicFor(2), "/" + contents.files.back().first);

    const auto path = std::filesystem::temp_directory_path() / ("velo_many_files_" + std::to_string(getpid()) + ".chm");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    mschm_decompressor* chm = mspack_create_chm_decompressor(nullptr);
    mschmd_header* header = chm->fast_open(chm, path.c_str());
    ASSERT_NE(header, nullptr);
    for (const auto& [name, data] : contents.files) {
        mschmd_file found{};
        ASSERT_EQ(chm->fast_find(chm, header, ("/" + name).c_str(), &found, sizeof found), MSPACK_ERR_OK);
        ASSERT_NE(found.section, nullptr) << name;
        EXPECT_EQ(found.length, static_cast<off_t>(data.size())) << name;
    }
    mschmd_file absent{};
    EXPECT_EQ(chm->fast_find(chm, header, "/pages/none.htm", &absent, sizeof absent), MSPACK_ERR_OK);
    EXPECT_EQ(absent.section, nullptr);
    chm->close(chm, header);
    mspack_destroy_chm_decompressor(chm);
    std::filesystem::remove(path);
}

TEST(ChmWriter, RefusesContentsThatWouldMakeABrokenFile)
{
    struct Case {
        const char* what;
        void (*change)(tools::ChmContents&);
        const char* message;
    };
    const Case cases[] = {
        {"duplicate name", [](tools::ChmContents& c) { c.files.push_back({"A.HTM", {}}); }, "given twice"},
        {"mapped page missing", [](tools::ChmContents& c) { c.contextMap.push_back({9, "gone.htm"}); },
         "maps to \"gone.htm\""},
        {"id mapped twice", [](tools::ChmContents& c) { c.contextMap.push_back({7, "sub/b.htm"}); },
         "context id 7 is mapped twice"},
        {"reserved name", [](tools::ChmContents& c) { c.files.push_back({"#IVB", {}}); }, "reserved"},
        {"backslash", [](tools::ChmContents& c) { c.files.push_back({"sub\\c.htm", {}}); }, "invalid file name"},
        {"contents file missing", [](tools::ChmContents& c) { c.contentsFile = "other.hhc"; }, "other.hhc"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        tools::ChmContents contents = smallContents();
        test.change(contents);
        try {
            (void)tools::writeChm(contents);
            ADD_FAILURE() << "written";
        } catch (const tools::ChmWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(test.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace htmlhelp
