#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tools {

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
};

// Refuses contents that would make an invalid file (a duplicate or empty name, a context id
// given twice, a mapped page that is not in the file), naming the offender.
class ChmWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An ITSF container with every file stored uncompressed, a one-level directory of PMGL chunks
// (with a PMGI index when it takes more than one), "/#SYSTEM" and the context map ("/#IVB"
// against "/#STRINGS"). The same contents give the same bytes: no time stamps, no paths of
// the machine that built it.
std::vector<std::uint8_t> writeChm(const ChmContents& contents);

} // namespace tools
