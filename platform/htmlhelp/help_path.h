#pragma once

#include <filesystem>
#include <string_view>

namespace htmlhelp {

// The folder of the running program, read from /proc/self/exe.
std::filesystem::path programFolder();

// A help file name as programs give it ("..\..\dir\file.chm"): backslashes and slashes both
// separate; a relative name is taken against `base`, an absolute one as it is.
std::filesystem::path resolveHelpPath(std::string_view name, const std::filesystem::path& base);

} // namespace htmlhelp
