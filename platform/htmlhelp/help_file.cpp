#include "help_file.h"

#include <filesystem>

namespace htmlhelp {

std::string containerPath(std::string_view link)
{
    link = link.substr(0, link.find_first_of("#?"));
    std::string path(link);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    std::string normal = std::filesystem::path("/" + path).lexically_normal().generic_string();
    return normal;
}

HelpFile HelpFile::fromArchive(ChmArchive archive)
{
    HelpFile file(std::move(archive));
    const ChmArchive& a = file.archive_;
    if (auto system = a.read("/#SYSTEM"))
        file.system_ = parseSystemFile(*system);
    auto ivb = a.read("/#IVB");
    auto strings = a.read("/#STRINGS");
    if (ivb && strings)
        file.contextMap_ = parseContextMap(*ivb, *strings);
    if (!file.system_.contentsFile.empty()) {
        if (auto toc = a.read(containerPath(file.system_.contentsFile)))
            file.contents_ = parseSitemap(
                std::string_view(reinterpret_cast<const char*>(toc->data()), toc->size()));
    }
    return file;
}

std::optional<std::string> HelpFile::topicFor(std::uint32_t contextId) const
{
    const auto hit = contextMap_.find(contextId);
    if (hit == contextMap_.end())
        return std::nullopt;
    std::string path = containerPath(hit->second);
    if (!archive_.contains(path))
        return std::nullopt;
    return path;
}

} // namespace htmlhelp
