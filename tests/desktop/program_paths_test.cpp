// File names as programs give them, resolved against the program's folder and never against the
// working directory.

#include "desktop/program_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace desktop {
namespace {

struct Case {
    const char* name;
    const char* folder;
    const char* resolved;
};

TEST(ProgramPaths, BackslashesAndSlashesSeparateAndRelativeNamesFollowTheFolder)
{
    const Case cases[] = {
        {"..\\..\\velographdemohelp\\velographdemohelp.chm", "/opt/demo/bin/maskwatch",
         "/opt/demo/velographdemohelp/velographdemohelp.chm"},
        {"maps/a.png", "/opt/x", "/opt/x/maps/a.png"},
        {"maps\\.\\sub\\..\\a.png", "/opt/x", "/opt/x/maps/a.png"},
        {"help.chm", "/opt/x", "/opt/x/help.chm"},
        {"/abs/help.chm", "/opt/x", "/abs/help.chm"},
        {"\\abs\\help.chm", "/opt/x", "/abs/help.chm"},
        {"/srv/x\\y.png", "/opt/x", "/srv/x/y.png"},
        {"..\\..\\..\\..\\up.png", "/opt/x", "/up.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveProgramPath(c.name, c.folder).string(), c.resolved) << c.name;
}

TEST(ProgramPaths, TheRunningProgramsFolderHoldsThisTest)
{
    const std::filesystem::path folder = programFolder();
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(std::filesystem::exists(folder / "desktop_files_tests"));
    EXPECT_EQ(resolveProgramPath("..\\x.png"), (folder.parent_path() / "x.png").lexically_normal());
}

// Where the folder cannot be found, nothing is resolved against the working directory instead.
TEST(ProgramPaths, AMissingFolderIsAnErrorNotTheWorkingDirectory)
{
    EXPECT_THROW(programFolder("/nonexistent/self/exe"), ProgramPathError);
    const std::filesystem::path relativeLink = std::filesystem::temp_directory_path() /
        ("program_paths_test_" + std::to_string(getpid()));
    std::filesystem::create_symlink("bin/program", relativeLink);
    EXPECT_THROW(programFolder(relativeLink), ProgramPathError);
    std::filesystem::remove(relativeLink);
    for (const char* folder : {"", "bin", "."})
        EXPECT_THROW(resolveProgramPath("a.png", folder), ProgramPathError) << '"' << folder << '"';
    EXPECT_EQ(resolveProgramPath("/a.png", "").string(), "/a.png");
}

} // namespace
} // namespace desktop
