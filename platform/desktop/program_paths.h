#pragma once
// Where the running program lives, and file names as the programs write them ("..\maps\a.png"),
// made into absolute paths. Plain C++: the plot's model resolves its pictures with it.

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace desktop {

// The program's folder cannot be found, or a name was to be taken against a relative folder.
// Nothing is then resolved against the working directory instead.
class ProgramPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of the program that `selfLink` names (the running one by default).
std::filesystem::path programFolder(const std::filesystem::path& selfLink = "/proc/self/exe");

// `name` with backslashes and slashes both read as separators: a relative name is taken against
// `folder` (which must be absolute), an absolute one as it is; ".." and "." are folded.
std::filesystem::path resolveProgramPath(std::string_view name, const std::filesystem::path& folder);

// `name` taken against the running program's folder.
std::filesystem::path resolveProgramPath(std::string_view name);

} // namespace desktop
