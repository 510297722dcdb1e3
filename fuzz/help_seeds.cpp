// Writes the fuzz seeds that are too large or too binary to keep in the tree, made with the
// tests' own tools: help_seeds FOLDER writes FOLDER/help_page/ and FOLDER/help_file/.
//   help_page: a picture of many scans, one long list, many elements side by side (each a page,
//              a zero byte, no style sheet, a zero byte and a picture, as fuzz_help_page reads them)
//   help_file: a small container whose compressed section decodes to megabytes, with one-byte
//              files just below its end listed in falling order, and a long table of contents

#include "chm_writer.h"
#include "lzx_runs.h"
#include "repeated_scan_jpeg.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void write(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string compressedBomb()
{
    constexpr std::uint64_t kDecoded = 4u << 20; // the fuzz target's decompression bound
    tools::ChmContents contents;
    contents.title = "Bomb";
    contents.compressed.stream = tools::lzxRepeatedByte('A', kDecoded);
    contents.compressed.decodedLength = kDecoded;
    std::string page = "<html><body>";
    for (int i = 0; i < 300; ++i) {
        const std::string name = "p" + std::to_string(i) + ".png";
        contents.compressed.files.push_back({name, kDecoded - 1 - static_cast<std::uint64_t>(i), 1});
        page += "<img src=\"" + name + "\">";
    }
    contents.files.push_back({"a.htm", {page.begin(), page.end()}});
    contents.contextMap = {{1, "a.htm"}};
    return text(tools::writeChm(contents));
}

std::string longContents()
{
    tools::ChmContents contents;
    contents.title = "Contents";
    contents.contentsFile = "toc.hhc";
    const std::string page = "<html><body>p</body></html>";
    const std::string toc = "<ul>" + repeat("<li><object type=\"text/sitemap\"><param name=\"Local\" value=\"a.htm\"></object>", 700);
    contents.files = {{"a.htm", {page.begin(), page.end()}}, {"toc.hhc", {toc.begin(), toc.end()}}};
    contents.contextMap = {{1, "a.htm"}};
    return text(tools::writeChm(contents));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: help_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string noStyleSheet(2, '\0');
    write(folder / "help_page" / "jpeg_of_many_scans",
          "<img src=\"i.png\"><img src=\"i.png\" width=10>" + noStyleSheet + text(tools::jpegWithRepeatedScan(64, 64, 2000)));
    write(folder / "help_page" / "one_long_list", "<ul>" + repeat("<li>x", 3200) + "</ul>");
    write(folder / "help_page" / "many_elements", repeat("<b></b><a href=p.htm></a>", 2500));
    write(folder / "help_file" / "compressed_bomb.chm", compressedBomb());
    write(folder / "help_file" / "long_contents.chm", longContents());
    return 0;
}
