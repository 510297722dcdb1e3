#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tools {

// A file kept in the compressed section: where its bytes lie in the section once decoded.
struct CompressedFile {
    std::string name; // inside the container, no leading "/"
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// The compressed section, for crafting files: an LZX stream taken as it is, the length it decodes
// to and the files said to lie in it. The writer compresses nothing and checks none of it
// against the stream, so that a test can make a file that claims what it likes.
struct CompressedSection {
    std::vector<std::uint8_t> stream;
    std::uint64_t decodedLength = 0;
    std::uint32_t windowSize = 1u << 16;    // bytes, a power of two from 2^15 to 2^21
    std::uint32_t resetInterval = 1u << 30; // bytes, a multiple of 32 KB
    std::vector<CompressedFile> files;
};

// What goes into a compiled help file.
struct ChmContents {
    std::string title;        // the help file's title
    std::string contentsFile; // the sitemap with the table of contents, e.g. "toc.hhc"
    std::string defaultTopic; // the page shown first, e.g. "index.htm"
    std::string compiledName; // the file's own name without extension
    // Pages, style sheets, images: the name inside the container (no leading "/") and bytes.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    // Context ids and the pages they open; every page named must be one of `files`.
    std::vector<std::pair<std::uint32_t, std::string>> contextMap;
    // Files of the compressed section; none by default.
    CompressedSection compressed;
};

// Refuses contents that would make an invalid file (a duplicate or empty name, a context id
// given twice, a mapped page that is not in the file), naming the offender.
class ChmWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An ITSF container with the files stored uncompressed (and those of `compressed` in the
// compressed section, when it has a stream), a one-level directory of PMGL chunks
// (with a PMGI index when it takes more than one), "/#SYSTEM" and the context map ("/#IVB"
// against "/#STRINGS"). The same contents give the same bytes: no time stamps, no paths of
// the machine that built it.
std::vector<std::uint8_t> writeChm(const ChmContents& contents);

} // namespace tools
