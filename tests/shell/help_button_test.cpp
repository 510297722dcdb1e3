// The Help button handler and the binding of HtmlHelpA at its first use. This program lives in
// a folder of its own with a recording stand-in "hhctrl.ocx" beside it, as a demo program has
// the real one; "..\..\velographdemohelp" from there does not exist.

#include "shell/help_button.h"

#include "desktop/program_paths.h"

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/session.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace shell {
namespace {

struct Box {
    std::string text;
    std::string caption;
};

struct Recorded {
    int calls = 0;
    std::uint32_t hwnd = 0, command = 0, data = 0;
    std::string file;
};

// The stand-in beside this program, once bound: its recording, and the result it is to return.
void* standIn()
{
    void* module = dlopen((desktop::programFolder() / kHelpLibrary).c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(module, nullptr) << "the stand-in is not loaded";
    return module;
}

Recorded lastCall()
{
    using Last = int (*)(std::uint32_t*, const char**, std::uint32_t*, std::uint32_t*);
    auto last = reinterpret_cast<Last>(dlsym(standIn(), "RecordingHelpLast"));
    Recorded r;
    const char* file = nullptr;
    r.calls = last(&r.hwnd, &file, &r.command, &r.data);
    r.file = file;
    return r;
}

void standInReturns(std::uint32_t result)
{
    // Binding happens at the first click; load the stand-in early only to set its result.
    void* module = dlopen((desktop::programFolder() / kHelpLibrary).c_str(), RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    reinterpret_cast<void (*)(std::uint32_t)>(dlsym(module, "RecordingHelpReturn"))(result);
}

bool mapped(const std::string& fileName)
{
    std::ifstream maps("/proc/self/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    return text.find(fileName) != std::string::npos;
}

TEST(HelpButton, NothingIsLoadedBeforeTheFirstClick)
{
    EXPECT_FALSE(ProgramHtmlHelp().bound());
    EXPECT_FALSE(mapped(kHelpLibrary));
    std::vector<Box> boxes;
    HelpButtonClick(1, ProgramNamed("Vector"), [&](auto& t, auto& c) { boxes.push_back({t, c}); });
    EXPECT_TRUE(ProgramHtmlHelp().bound());
    EXPECT_TRUE(mapped((desktop::programFolder() / kHelpLibrary).string()));
    EXPECT_EQ(ProgramHtmlHelp().library(), desktop::programFolder() / "hhctrl.ocx");
}

TEST(HelpButton, EachProgramOpensTheHelpFileAtItsOwnId)
{
    standInReturns(0x2A0001);
    const std::pair<const char*, std::uint32_t> table[] = {
        {"Maskwatch", 219}, {"Vector", 228}, {"Bandfill", 210}, {"Readback", 220}, {"Terrameter", 217}};
    std::uint32_t hwnd = 0x04C00007;
    int calls = 0;
    for (const auto& [title, id] : table) {
        SCOPED_TRACE(title);
        std::vector<Box> boxes;
        HelpButtonClick(++hwnd, ProgramNamed(title), [&](auto& t, auto& c) { boxes.push_back({t, c}); });
        const Recorded r = lastCall();
        EXPECT_EQ(r.calls, ++calls);
        EXPECT_EQ(r.hwnd, hwnd);
        EXPECT_EQ(r.file, "..\\..\\velographdemohelp\\velographdemohelp.chm");
        EXPECT_EQ(r.command, 15u);
        EXPECT_EQ(r.data, id);
        EXPECT_TRUE(boxes.empty()) << "a handle back means the help is showing";
    }
}

TEST(HelpButton, ZeroShowsHelpFileNotFoundOnEveryClick)
{
    standInReturns(0);
    std::vector<Box> boxes;
    for (int click = 0; click < 2; ++click)
        HelpButtonClick(5, ProgramNamed("Readback"), [&](auto& t, auto& c) { boxes.push_back({t, c}); });
    EXPECT_EQ(lastCall().calls, 2) << "every click calls again";
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& box : boxes) {
        EXPECT_EQ(box.text, "Help file not found");
        EXPECT_EQ(box.caption, "Readback");
    }
}

TEST(HelpButton, TheRealModuleWithoutTheHelpFileShowsTheMessage)
{
    HtmlHelp real(VELO_HHCTRL);
    std::vector<Box> boxes;
    HelpButtonClick(9, ProgramNamed("Terrameter"), [&](auto& t, auto& c) { boxes.push_back({t, c}); }, real);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Help file not found");
    EXPECT_EQ(boxes[0].caption, "Terrameter");
}

TEST(HelpButton, AMissingLibraryOrEntryIsARunTimeErrorAtTheFirstClick)
{
    struct Case {
        const char* what;
        std::string library;
        std::string reason; // part of the loader's own message
    };
    // A FIFO in the library's place would keep the loader's open waiting for a writer. The guard
    // plays the writer once the cases have taken far longer than they should, so that a fault
    // fails the test instead of freezing it; before that it leaves the FIFO alone, since a look
    // at it without waiting (an open that does not block, to see what it is) is what it should
    // get.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("velo_help_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path fifo = folder / "hhctrl.ocx";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> fifoOpens{0};
    std::thread guard([&] {
        const auto rescueAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (; !stop; std::this_thread::sleep_for(std::chrono::milliseconds(5)))
            if (std::chrono::steady_clock::now() > rescueAt)
                if (const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
                    ++fifoOpens;
                    close(writer);
                }
    });
    const Case cases[] = {
        {"missing library", "/nonexistent/velo/hhctrl.ocx", "no such file"},
        {"library without the entry", VELO_ENTRYLESS, "HtmlHelpA"},
        {"library that is a FIFO", fifo.string(), "not a regular file"},
        {"library that is a folder", folder.string(), "not a regular file"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        HtmlHelp help(test.library);
        EXPECT_FALSE(help.bound());
        std::vector<Box> boxes;
        try {
            HelpButtonClick(1, ProgramNamed("Maskwatch"), [&](auto& t, auto& c) { boxes.push_back({t, c}); }, help);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(dynamic_cast<const HelpBindingError*>(&e), nullptr);
            const std::string message = e.what();
            const auto named = message.find(test.library);
            EXPECT_NE(named, std::string::npos) << message;
            EXPECT_EQ(message.find(test.library, named + 1), std::string::npos) << "named twice: " << message;
            EXPECT_NE(message.find(test.reason), std::string::npos) << message;
        }
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(help.bound());
    }
    stop = true;
    guard.join();
    EXPECT_EQ(fifoOpens, 0) << "opening the FIFO waited for a writer";
    std::filesystem::remove_all(folder);
}

// A window with a Help button wired as the programs wire theirs.
class HelpWindow : public forms::Form {
public:
    HelpWindow(forms::Session& session, const Program& program, HtmlHelp& help)
        : Form(session, design())
    {
        HelpButton.Click = [this, &program, &help] { HelpButton_Click(*this, program, help); };
    }
    void clickHelp() { window()->findChild<QPushButton*>("HelpButton")->click(); }

private:
    static forms::FormDesign design()
    {
        forms::FormDesign d{"Form1", 3000, 2000, {}};
        forms::WidgetDesign button;
        button.kind = forms::WidgetKind::CommandButton;
        button.name = "HelpButton";
        button.caption = "Help";
        button.width = 975;
        button.height = 375;
        d.widgets.push_back(button);
        return d;
    }
    forms::CommandButton HelpButton{*this, "HelpButton"};
};

TEST(HelpButtonInAWindow, PassesTheWindowHandleAndShowsTheWindowsMessageBox)
{
    standInReturns(0);
    forms::Session session("Bandfill", nullptr, forms::Options{forms::Mode::Headless});
    auto* form = session.open<HelpWindow>(ProgramNamed("Bandfill"), ProgramHtmlHelp());
    ASSERT_NE(form, nullptr);
    form->clickHelp();
    const Recorded r = lastCall();
    EXPECT_EQ(r.hwnd, static_cast<std::uint32_t>(form->hWnd()));
    EXPECT_NE(r.hwnd, 0u);
    EXPECT_EQ(r.data, 210u);
    ASSERT_EQ(session.messages().size(), 1u);
    EXPECT_EQ(session.messages()[0].text, "Help file not found");
    EXPECT_EQ(session.messages()[0].caption, "Bandfill");
    EXPECT_EQ(session.messages()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(session.failure()) << "the program goes on";
}

TEST(HelpButtonInAWindow, AFailedBindingIsReportedAndEndsTheProgram)
{
    HtmlHelp missing("/nonexistent/velo/hhctrl.ocx");
    forms::Session session("Vector", nullptr, forms::Options{forms::Mode::Headless});
    auto* form = session.open<HelpWindow>(ProgramNamed("Vector"), missing);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(session.failure()) << "the program starts without the library";
    form->clickHelp();
    ASSERT_TRUE(session.failure());
    EXPECT_NE(session.failure()->find("/nonexistent/velo/hhctrl.ocx"), std::string::npos) << *session.failure();
    EXPECT_NE(session.exitStatus().value_or(0), 0);
}

TEST(Programs, AnUnknownTitleIsNamed)
{
    try {
        (void)ProgramNamed("Velodrome");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Velodrome"), std::string::npos);
    }
}

} // namespace
} // namespace shell
