// libFuzzer target: a help page as the viewer shows it. The input is the page's HTML, then after
// a zero byte a style sheet "s.css", then after another a picture "i.png"; the project's own
// writer puts them in a help file, which the viewer window shows offscreen and paints. Beside
// sanitizer findings, time-outs and memory limits (set on the command line), two faults stop
// the fuzzer: a page that opened a local file, and a page whose tables reached Qt nested more
// deeply than the viewer allows.

#include "chm_writer.h"
#include "help_browser.h"
#include "help_file.h"
#include "page_nesting.h"
#include "viewer_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The working directory holds files that pages name in the seeds; every open of a file there,
// by Qt's own fallbacks for example, is an inotify event.
int watchWorkingDirectory()
{
    char folder[] = "/tmp/velo_fuzz_help_page_XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        std::abort();
    QImage(4, 4, QImage::Format_RGB32).save(QStringLiteral("x.png"), "PNG");
    std::ofstream("s.css") << "h1 { color: red; }";
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, folder, IN_OPEN | IN_ACCESS) < 0)
        std::abort();
    return fd;
}

int deepestTables(QTextFrame* frame)
{
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, deepestTables(child));
    return deepest + (qobject_cast<QTextTable*>(frame) ? 1 : 0);
}

struct Viewer {
    int watch = watchWorkingDirectory();
    htmlhelp::ViewerWindow window;
};

Viewer* viewer = nullptr;

std::vector<std::uint8_t> take(const std::uint8_t*& data, const std::uint8_t* end)
{
    const std::uint8_t* stop = std::find(data, end, std::uint8_t{0});
    std::vector<std::uint8_t> part(data, stop);
    data = stop == end ? end : stop + 1;
    return part;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's complaints about odd pages (and the offscreen platform's about raise()) are noise here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static char runtime[] = "/tmp/velo_fuzz_runtime_XXXXXX";
        if (mkdtemp(runtime))
            setenv("XDG_RUNTIME_DIR", runtime, 1);
    }
    static QApplication app(*argc, *argv);
    viewer = new Viewer;
    viewer->window.resize(640, 480);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t* end = data + size;
    tools::ChmContents contents;
    contents.title = "Fuzz";
    contents.files.push_back({"p.htm", take(data, end)});
    if (data != end)
        contents.files.push_back({"s.css", take(data, end)});
    if (data != end)
        contents.files.push_back({"i.png", std::vector<std::uint8_t>(data, end)});
    contents.contextMap = {{1, "p.htm"}};

    auto file = std::make_shared<const htmlhelp::HelpFile>(
        htmlhelp::HelpFile::fromArchive(htmlhelp::ChmArchive::fromBytes(tools::writeChm(contents))));
    viewer->window.showTopic(file, "/p.htm");
    QTextDocument* document = viewer->window.browser()->document();
    (void)document->size();
    QImage canvas(640, 480, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    viewer->window.render(&painter);
    painter.end();

    if (deepestTables(document->rootFrame()) > htmlhelp::NestingLimits{}.tables) {
        std::fprintf(stderr, "tables nested %d deep reached Qt\n", deepestTables(document->rootFrame()));
        std::abort();
    }
    char events[4096];
    if (read(viewer->watch, events, sizeof events) > 0) {
        std::fprintf(stderr, "the page opened a file in the working directory\n");
        std::abort();
    }
    return 0;
}
