#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace shell {

// The help library and its entry, found by name when Help is first clicked.
inline constexpr const char* kHelpLibrary = "hhctrl.ocx";
inline constexpr const char* kHelpEntry = "HtmlHelpA";

// HtmlHelpA(caller's window handle, help file in the 8-bit code page, command, data): the
// handle of the help window, or 0 when the file could not be opened at the page.
using HtmlHelpFunction = std::uint32_t (*)(std::uint32_t, const char*, std::uint32_t, std::uint32_t);

// The help library cannot be loaded, or has no HtmlHelpA. Not caught by the programs: the
// failure report names it and ends the program.
class HelpBindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// HtmlHelpA of one library file, bound on its first call and reused by every later one.
// Nothing is loaded before that first call. Once bound, the library stays loaded for the rest
// of the run: the help window it opens outlives the call.
class HtmlHelp {
public:
    explicit HtmlHelp(std::filesystem::path library);
    HtmlHelp(const HtmlHelp&) = delete;
    HtmlHelp& operator=(const HtmlHelp&) = delete;

    const std::filesystem::path& library() const { return library_; }
    bool bound() const { return entry_ != nullptr; }

    // Binds if need be (HelpBindingError naming the library and the loader's reason), then calls.
    std::uint32_t operator()(std::uint32_t hwnd, const char* file, std::uint32_t command,
                             std::uint32_t data);

private:
    std::filesystem::path library_;
    HtmlHelpFunction entry_ = nullptr;
};

// The program's own HtmlHelpA: the library "hhctrl.ocx" in the program's folder, named by its
// absolute path so that neither the library search path nor the working directory can put
// another file of that name in its place.
HtmlHelp& ProgramHtmlHelp();

} // namespace shell
