// The help file the build makes: every program's id opens that program's page, the table of
// contents lists them, and nothing of the build machine is inside.

#include "help_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace htmlhelp {
namespace {

TEST(BuiltHelpFile, MapsEveryProgramToItsPage)
{
    const HelpFile file = HelpFile::fromFile(VELO_HELP_FILE);
    const std::pair<std::uint32_t, const char*> programs[] = {
        {219, "Maskwatch"}, {228, "Vector"}, {210, "Bandfill"}, {220, "Readback"}, {217, "Terrameter"}};
    for (const auto& [id, title] : programs) {
        SCOPED_TRACE(title);
        const auto topic = file.topicFor(id);
        ASSERT_TRUE(topic);
        const auto page = file.archive().read(*topic);
        ASSERT_TRUE(page);
        const std::string html(page->begin(), page->end());
        EXPECT_NE(html.find("<title>" + std::string(title) + "</title>"), std::string::npos);
        const auto& toc = file.contents();
        // Clang 14 cannot capture a structured binding in a lambda.
        const std::string name = title;
        EXPECT_TRUE(std::any_of(toc.begin(), toc.end(), [&](const TocEntry& e) {
            return e.name == name && containerPath(e.local) == *topic;
        }));
    }
    EXPECT_EQ(file.contextMap().size(), 5u);
    EXPECT_EQ(file.system().title, "Velograph demos");
}

TEST(BuiltHelpFile, HoldsNoPathOfTheBuildMachine)
{
    std::ifstream in(VELO_HELP_FILE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::string& folder : {std::string(VELO_SOURCE_DIR), std::string(VELO_BINARY_DIR)}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(bytes.find(folder), std::string::npos);
    }
}

} // namespace
} // namespace htmlhelp
