// The compressed section: files read from it in any order cost one decoding of the section, and
// nothing is decoded past the bound. The files are made here: a few kilobytes of LZX that decode
// to megabytes of one byte.

#include "chm_archive.h"
#include "chm_writer.h"
#include "lzx_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace htmlhelp {
namespace {

using Bytes = std::vector<std::uint8_t>;

tools::ChmContents compressedContents(std::uint64_t decodedLength)
{
    tools::ChmContents contents;
    contents.title = "Compressed";
    contents.compressed.stream = tools::lzxRepeatedByte('A', decodedLength);
    contents.compressed.decodedLength = decodedLength;
    return contents;
}

TEST(CompressedSection, FilesAskedForBackwardsCostOneDecodingOfTheSection)
{
    // One-byte files just below the end, asked for from the last one down: each would make
    // libmspack decode the section from its start again.
    constexpr std::uint64_t kDecoded = 4u << 20;
    constexpr int kFiles = 200;
    tools::ChmContents contents = compressedContents(kDecoded);
    for (int i = 0; i < kFiles; ++i)
        contents.compressed.files.push_back({"p" + std::to_string(i) + ".png", kDecoded - 1 - i, 1});
    contents.compressed.files.push_back({"start.htm", 0, 1000});
    const Bytes file = tools::writeChm(contents);
    ASSERT_LT(file.size(), 32u << 10) << "the crafted file is small";

    const ChmArchive archive = ChmArchive::fromBytes(file, ChmLimits{file.size(), kDecoded});
    for (int i = 0; i < kFiles; ++i)
        ASSERT_EQ(archive.read("/p" + std::to_string(i) + ".png"), Bytes{'A'}) << i;
    EXPECT_EQ(archive.read("/start.htm"), Bytes(1000, 'A'));
    EXPECT_LT(archive.bytesRead(), 2 * file.size()) << "the stream was decoded more than once";
}

TEST(CompressedSection, NothingIsDecodedPastTheBoundOrPastABrokenStream)
{
    constexpr std::uint64_t kDecoded = 1u << 20;
    tools::ChmContents contents = compressedContents(kDecoded);
    contents.compressed.files = {
        {"last.bin", kDecoded - 1, 1},
        {"across.bin", kDecoded - 1, 2},
        {"huge.bin", 0, std::uint64_t{1} << 40},
        {"far.bin", std::uint64_t{1} << 40, 1},
    };
    const Bytes file = tools::writeChm(contents);
    {
        const ChmArchive archive = ChmArchive::fromBytes(file, ChmLimits{file.size(), kDecoded});
        EXPECT_FALSE(archive.read("/across.bin")) << "ends past the bound";
        EXPECT_FALSE(archive.read("/huge.bin"));
        EXPECT_FALSE(archive.read("/far.bin"));
        EXPECT_LT(archive.bytesRead(), file.size()) << "decoded for a file it then refused";
        EXPECT_EQ(archive.read("/last.bin"), Bytes{'A'});
    }
    {
        // Within the bound but past what the stream holds: decoding stops at the stream's end,
        // and what was decoded up to there stays readable.
        const ChmArchive archive = ChmArchive::fromBytes(file, ChmLimits{file.size(), kDecoded + 2});
        EXPECT_FALSE(archive.read("/across.bin"));
        EXPECT_EQ(archive.read("/last.bin"), Bytes{'A'});
        const std::size_t read = archive.bytesRead();
        EXPECT_FALSE(archive.read("/across.bin"));
        EXPECT_EQ(archive.bytesRead(), read) << "a broken stream was decoded again";
    }
}

} // namespace
} // namespace htmlhelp
