#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace htmlhelp {

// What a viewer needs from "/#SYSTEM": a 32-bit version, then records of 16-bit code, 16-bit
// length and that many bytes. Codes 0, 2 and 3 carry zero-terminated texts.
struct SystemInfo {
    std::string contentsFile; // code 0: the table of contents (a sitemap), e.g. "toc.hhc"
    std::string defaultTopic; // code 2: the page shown when no other is asked for
    std::string title;        // code 3: the title of the help file
};

// Records that run past the end of the file end the parse; texts without a terminator are
// taken up to their record's end.
SystemInfo parseSystemFile(std::span<const std::uint8_t> data);

} // namespace htmlhelp
