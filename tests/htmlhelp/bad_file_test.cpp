// Files no help file should be: hostile ones from libmspack's regression suite, empty,
// truncated, random, and the real help file with a few bytes changed. Each must either be
// refused with ChmError or read with every part inside its bounds; nothing may crash, hang or
// throw anything else (the sanitizer build runs these too).

#include "chm_fixture.h"
#include "help_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace htmlhelp {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads every part a viewer would; returns whether the file opened at all.
bool readLikeAViewer(const Bytes& bytes)
{
    try {
        const HelpFile file = HelpFile::fromArchive(ChmArchive::fromBytes(bytes));
        for (const auto& [id, topic] : file.contextMap())
            if (const auto path = file.topicFor(id))
                (void)file.archive().read(*path);
        for (const std::string& name : file.archive().names())
            if (const auto data = file.archive().read(name)) {
                EXPECT_LE(data->size(), bytes.size()) << "an uncompressed file larger than the container";
            }
        return true;
    } catch (const ChmError&) {
        return false;
    }
}

TEST(BadFiles, HostileFilesAreRefusedOrReadSafely)
{
    const std::filesystem::path folder = VELO_TESTDATA "/chm-hostile";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no hostile files at " << folder;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".chm")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        readLikeAViewer(readAll(entry.path()));
        // Through the file path as well, as the viewer opens it.
        try {
            (void)HelpFile::fromFile(entry.path().string());
        } catch (const ChmError&) {
        }
    }
    EXPECT_GT(files, 0) << "no .chm in " << folder;
}

TEST(BadFiles, EmptyRandomAndNonContainerBytesAreRefused)
{
    std::mt19937 random(1234);
    std::vector<Bytes> inputs{{}, testing::bytesOf("ITSF"), testing::bytesOf("<html>not a help file</html>")};
    for (int i = 0; i < 50; ++i) {
        Bytes b(std::uniform_int_distribution<std::size_t>(1, 20000)(random));
        for (auto& x : b)
            x = static_cast<std::uint8_t>(random());
        inputs.push_back(std::move(b));
    }
    for (const Bytes& input : inputs)
        EXPECT_FALSE(readLikeAViewer(input)) << input.size() << " bytes";
    EXPECT_THROW((void)HelpFile::fromFile("/nonexistent/velographdemohelp.chm"), ChmError);
    EXPECT_THROW((void)HelpFile::fromFile(std::filesystem::temp_directory_path().string()), ChmError);
}

TEST(BadFiles, TruncatedCopiesAreRefusedOrLoseOnlyTheFilesPastTheCut)
{
    const Bytes whole = readAll(VELO_HELP_FILE);
    ASSERT_GT(whole.size(), 0x78u + 0x54u + 4096u);
    const std::size_t contentStart = 0x78 + 0x54 + 4096;
    const std::size_t cuts[] = {0, 1, 0x18, 0x38, 0x5F, 0x60, 0x77, 0x78, 0x78 + 0x54, 0x78 + 0x54 + 100,
                                contentStart - 1, contentStart, contentStart + 10, whole.size() / 2,
                                whole.size() - 1};
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const bool opened = readLikeAViewer(part);
        // The directory is whole only past the first chunk.
        if (cut < contentStart) {
            EXPECT_FALSE(opened);
        }
    }
    // Files are stored in name order, the container's 32-byte name list last. Cut into the last
    // page, the file is still a container: that page is gone, the first file is intact.
    const HelpFile file = HelpFile::fromArchive(ChmArchive::fromBytes(Bytes(whole.begin(), whole.end() - 33)));
    EXPECT_FALSE(file.archive().read("/vector.htm"));
    EXPECT_TRUE(file.archive().read("/#IVB"));
}

TEST(BadFiles, AFileLargerThanTheBoundIsRefused)
{
    const Bytes whole = readAll(VELO_HELP_FILE);
    EXPECT_NO_THROW((void)ChmArchive::fromBytes(whole, ChmLimits{whole.size(), 1u << 20}));
    EXPECT_THROW((void)ChmArchive::fromBytes(whole, ChmLimits{whole.size() - 1, 1u << 20}), ChmError);
}

// A deterministic seed: a failure here reproduces.
TEST(BadFiles, TwoThousandCopiesWithAFewBytesChanged)
{
    const Bytes whole = readAll(VELO_HELP_FILE);
    ASSERT_FALSE(whole.empty());
    std::mt19937 random(20261224);
    // Half the changes go to the headers and the directory, where a byte decides most.
    const std::size_t headers = std::min<std::size_t>(whole.size(), 0x78 + 0x54 + 4096);
    int opened = 0;
    for (int copy = 0; copy < 2000; ++copy) {
        Bytes mutated = whole;
        const int changes = std::uniform_int_distribution<int>(1, 8)(random);
        for (int c = 0; c < changes; ++c) {
            const std::size_t range = copy % 2 ? headers : whole.size();
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, range - 1)(random);
            mutated[at] = static_cast<std::uint8_t>(random());
        }
        opened += readLikeAViewer(mutated);
    }
    // Most changes hit page text and leave the container readable.
    EXPECT_GT(opened, 500);
}

} // namespace
} // namespace htmlhelp
