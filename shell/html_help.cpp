#include "html_help.h"

#include "desktop/program_paths.h"

#include <dlfcn.h>

#include <string>

namespace shell {

namespace {
// The loader's reason, without the file name it often starts with ("PATH: reason"), so that the
// message names the file once.
std::string reasonFor(const std::filesystem::path& library, const char* reason)
{
    std::string r = reason ? reason : "unknown reason";
    const std::string prefix = library.string() + ": ";
    if (r.starts_with(prefix))
        r.erase(0, prefix.size());
    return r;
}
} // namespace

HtmlHelp::HtmlHelp(std::filesystem::path library) : library_(std::move(library)) {}

std::uint32_t HtmlHelp::operator()(std::uint32_t hwnd, const char* file, std::uint32_t command,
                                   std::uint32_t data)
{
    if (!entry_) {
        // The handle is never closed: the library's windows and code stay in use after the call.
        void* handle = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw HelpBindingError("cannot load the help library " + library_.string() + ": " + reasonFor(library_, dlerror()));
        dlerror();
        void* symbol = dlsym(handle, kHelpEntry);
        if (!symbol)
            throw HelpBindingError("the help library " + library_.string() + " has no entry " + kHelpEntry + ": "
                + reasonFor(library_, dlerror()));
        entry_ = reinterpret_cast<HtmlHelpFunction>(symbol);
    }
    return entry_(hwnd, file, command, data);
}

HtmlHelp& ProgramHtmlHelp()
{
    static HtmlHelp help(desktop::programFolder() / kHelpLibrary);
    return help;
}

} // namespace shell
