#include "html_help.h"

#include "desktop/program_paths.h"

#include <dlfcn.h>

namespace shell {

HtmlHelp::HtmlHelp(std::filesystem::path library) : library_(std::move(library)) {}

std::uint32_t HtmlHelp::operator()(std::uint32_t hwnd, const char* file, std::uint32_t command,
                                   std::uint32_t data)
{
    if (!entry_) {
        // The handle is never closed: the library's windows and code stay in use after the call.
        void* handle = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            throw HelpBindingError("cannot load the help library " + library_.string() + ": " +
                                   (reason ? reason : "unknown reason"));
        }
        dlerror();
        void* symbol = dlsym(handle, kHelpEntry);
        if (!symbol) {
            const char* reason = dlerror();
            throw HelpBindingError("the help library " + library_.string() + " has no entry " +
                                   kHelpEntry + ": " + (reason ? reason : "unknown reason"));
        }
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
