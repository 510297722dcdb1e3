// libFuzzer target: a compiled help file as the viewer reads it (container, #SYSTEM, context
// map, table of contents, mapped pages), and the sitemap and context-map parsers on raw bytes.

#include "help_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        // Smaller bounds than the viewer's keep each run quick without changing the paths taken.
        const htmlhelp::ChmLimits limits{1u << 20, 4u << 20};
        const auto file = htmlhelp::HelpFile::fromArchive(
            htmlhelp::ChmArchive::fromBytes({data, data + size}, limits));
        for (const auto& [id, topic] : file.contextMap())
            if (const auto path = file.topicFor(id))
                (void)file.archive().read(*path);
        for (const std::string& name : file.archive().names())
            (void)file.archive().read(name);
    } catch (const htmlhelp::ChmError&) {
    }
    (void)htmlhelp::parseSitemap(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)htmlhelp::parseSystemFile(bytes);
    const std::size_t half = size / 2;
    (void)htmlhelp::parseContextMap(bytes.first(half), bytes.subspan(half));
    return 0;
}
