// Only regular files are read, within a bound, and nothing that is not one blocks the caller.

#include "desktop/regular_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace desktop {
namespace {

class Files : public ::testing::Test {
protected:
    Files() : dir(std::filesystem::temp_directory_path() / ("regular_file_test_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "five") << "12345";
        ::mkfifo((dir / "fifo").c_str(), 0600);
    }
    ~Files() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

TEST_F(Files, ReadsARegularFileWhole)
{
    const FileBytes read = readRegularFile(dir / "five", 5);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), "12345");
}

// A FIFO without a writer would block the open forever.
TEST_F(Files, RefusesWhatIsNotARegularFileOrTooLargeWithoutBlocking)
{
    const struct {
        std::filesystem::path path;
        const char* error;
    } cases[] = {
        {dir / "fifo", "cannot be read: it is not a regular file"},
        {dir, "cannot be read: it is not a regular file"},
        {"/dev/zero", "cannot be read: it is not a regular file"},
        {dir / "missing", "cannot be read: no such file"},
        {dir / "five", "is larger than the 4 bytes that are read"},
    };
    for (const auto& c : cases) {
        const FileBytes read = readRegularFile(c.path, 4);
        EXPECT_EQ(read.error, c.error) << c.path;
        EXPECT_TRUE(read.bytes.empty()) << c.path;
    }
}

// For a reader that opens by name, such as the library loader: the name given opens the file
// that was checked, whatever has been put at its path since.
TEST_F(Files, AnOpenRegularFileIsReachedByItsOpenedPath)
{
    const RegularFile file(dir / "five");
    ASSERT_TRUE(file.isOpen()) << file.error();
    EXPECT_EQ(file.size(), 5u);
    std::ofstream(dir / "other") << "other";
    std::filesystem::rename(dir / "other", dir / "five");
    std::ifstream reopened(file.openedPath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reopened), {}), "12345");

    for (const std::filesystem::path& path : {dir / "fifo", dir, dir / "missing"}) {
        const RegularFile refused(path);
        EXPECT_FALSE(refused.isOpen()) << path;
        EXPECT_FALSE(refused.error().empty()) << path;
    }
}

} // namespace
} // namespace desktop
