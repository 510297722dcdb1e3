#pragma once

#include "chm_archive.h"
#include "context_map.h"
#include "sitemap.h"
#include "system_file.h"

#include <optional>
#include <string>
#include <vector>

namespace htmlhelp {

// A compiled help file as a viewer sees it: its container, its context map, its table of
// contents and its title. Everything read from the file is bounded; a file that cannot be
// read as a container throws ChmError, while missing or malformed parts inside a readable
// container simply leave the corresponding part empty.
class HelpFile {
public:
    static HelpFile fromArchive(ChmArchive archive);
    static HelpFile fromFile(const std::string& path) { return fromArchive(ChmArchive::fromFile(path)); }

    const ChmArchive& archive() const { return archive_; }
    const ContextMap& contextMap() const { return contextMap_; }
    const std::vector<TocEntry>& contents() const { return contents_; }
    const SystemInfo& system() const { return system_; }

    // The internal name ("/maskwatch.htm") of the page mapped to the id, when the file maps it
    // and holds that page.
    std::optional<std::string> topicFor(std::uint32_t contextId) const;

private:
    explicit HelpFile(ChmArchive archive) : archive_(std::move(archive)) {}

    ChmArchive archive_;
    ContextMap contextMap_;
    std::vector<TocEntry> contents_;
    SystemInfo system_;
};

// A page or resource name as links and the context map give it, as a container path:
// "maskwatch.htm#calls" and "./maskwatch.htm" both give "/maskwatch.htm".
std::string containerPath(std::string_view link);

} // namespace htmlhelp
