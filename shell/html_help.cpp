#include "html_help.h"

#include "desktop/program_paths.h"
#include "desktop/regular_file.h"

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
        // Opened first without blocking and loaded as that open file: the loader's own open of
        // a FIFO in the library's place would wait forever, and nothing put at the path after
        // the check can be loaded instead.
        const desktop::RegularFile library(library_);
        if (!library.isOpen())
            throw HelpBindingError("the help library " + library_.string() + " " + library.error());
        // The handle is never closed: the library's windows and code stay in use after the call.
        void* handle = dlopen(library.openedPath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw HelpBindingError("cannot load the help library " + library_.string() + ": " +
                                   reasonFor(library.openedPath(), dlerror()));
        dlerror();
        void* symbol = dlsym(handle, kHelpEntry);
        if (!symbol)
            throw HelpBindingError("the help library " + library_.string() + " has no entry " + kHelpEntry + ": "
                + reasonFor(library.openedPath(), dlerror()));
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
