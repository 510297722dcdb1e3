// The module's one entry point, HtmlHelpA, called by the programs through a pointer found by
// name at run time.

#include "desktop/program_paths.h"
#include "help_file.h"
#include "viewer_window.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <cstdint>
#include <memory>

namespace {

// The command that opens a help file at the page mapped to a numeric context id.
constexpr std::uint32_t kHelpContext = 15;

htmlhelp::ViewerWindow& viewer()
{
    static QPointer<htmlhelp::ViewerWindow> window;
    if (!window)
        window = new htmlhelp::ViewerWindow;
    return *window;
}

std::uint32_t openAtContext(const char* file, std::uint32_t contextId)
{
    // The viewer is a widget: it needs the program's QApplication, on its thread.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!file || !app || QThread::currentThread() != app->thread())
        return 0;
    const auto path = desktop::resolveProgramPath(file);
    auto help = std::make_shared<const htmlhelp::HelpFile>(htmlhelp::HelpFile::fromFile(path.string()));
    const auto topic = help->topicFor(contextId);
    // A page that is listed but cannot be extracted, or is empty, would show as a blank window.
    const auto page = topic ? help->archive().read(*topic) : std::nullopt;
    if (!page || page->empty())
        return 0;
    htmlhelp::ViewerWindow& window = viewer();
    window.showTopic(std::move(help), *topic);
    // X11 window ids fit in 32 bits.
    return static_cast<std::uint32_t>(window.winId());
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::uint32_t
HtmlHelpA(std::uint32_t /*hwndCaller*/, const char* file, std::uint32_t command, std::uint32_t data)
{
    try {
        return command == kHelpContext ? openAtContext(file, data) : 0;
    } catch (...) {
        // Every failure to open the file at the page is reported the same way: 0.
        return 0;
    }
}
