#include "desktop/program_paths.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace desktop {

std::filesystem::path programFolder(const std::filesystem::path& selfLink)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink(selfLink, error);
    if (error)
        throw ProgramPathError("the program's folder cannot be read from " + selfLink.string() + ": " +
                               error.message());
    if (!program.is_absolute())
        throw ProgramPathError("the program's folder cannot be read from " + selfLink.string() +
                               ": it names " + program.string() + ", not an absolute path");
    return program.parent_path();
}

std::filesystem::path resolveProgramPath(std::string_view name, const std::filesystem::path& folder)
{
    std::string portable(name);
    std::replace(portable.begin(), portable.end(), '\\', '/');
    const std::filesystem::path path(portable);
    if (path.is_absolute())
        return path.lexically_normal();
    if (!folder.is_absolute())
        throw ProgramPathError("the file " + portable + " cannot be taken against the folder \"" +
                               folder.string() + "\": it is not absolute");
    return (folder / path).lexically_normal();
}

std::filesystem::path resolveProgramPath(std::string_view name)
{
    return resolveProgramPath(name, programFolder());
}

} // namespace desktop
