#include "help_path.h"

#include <algorithm>
#include <string>

namespace htmlhelp {

std::filesystem::path programFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path resolveHelpPath(std::string_view name, const std::filesystem::path& base)
{
    std::string portable(name);
    std::replace(portable.begin(), portable.end(), '\\', '/');
    const std::filesystem::path path(portable);
    return (path.is_absolute() ? path : base / path).lexically_normal();
}

} // namespace htmlhelp
