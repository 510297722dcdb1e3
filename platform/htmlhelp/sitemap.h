#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace htmlhelp {

// One line of a table of contents, in document order; `depth` 0 is the top level.
struct TocEntry {
    std::string name;  // the text shown
    std::string local; // the page it opens, relative to the container root; may be empty
    int depth = 0;

    bool operator==(const TocEntry&) const = default;
};

// The deepest level kept; deeper entries are shown at this level.
inline constexpr int kMaxTocDepth = 32;
// The entries kept; the rest are left out. Each costs the viewer's contents tree about a
// kilobyte and a few microseconds, and a help file's contents rarely pass a few thousand.
inline constexpr std::size_t kMaxTocEntries = 20000;

// Reads a sitemap (".hhc"): nested <UL> lists of <OBJECT type="text/sitemap"> items whose
// <param name="Name"> and <param name="Local"> give the text and the page. Tolerates the loose
// HTML such files are written in: any case, unclosed <LI>, quoted or bare attribute values.
// Reading stops at kMaxTocEntries entries.
std::vector<TocEntry> parseSitemap(std::string_view html);

} // namespace htmlhelp
