#pragma once

#include "forms/design.h"
#include "forms/gate.h"
#include "forms/message_box.h"
#include "forms/twips.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace forms {

class Form;
class Session;

// Makes the QWidget of a Host widget of the design, as a child of parent (which owns it).
using HostFactory = std::function<QWidget*(const WidgetDesign& design, QWidget* parent)>;
// Makes the program's window, Form1.
using FormFactory = std::function<std::unique_ptr<Form>(Session& session)>;

// How a session shows things and ends.
enum class Mode {
    Live,      // message boxes on the screen; a failure or the closing of the window ends exec()
    Headless,  // message boxes recorded and returned at once; the exit status is only recorded
};

struct Options {
    Mode mode = Mode::Live;
    Rounding rounding = Rounding::Pixels;  // Exact keeps places and sizes unrounded, for tests
};

// One run of a program: its title, its window, the gate all its handlers pass, its message boxes
// and how it ended. Made after the QApplication, destroyed before it.
class Session {
public:
    Session(std::string programTitle, HostFactory hosts, Options options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Properties.
    const std::string& title() const { return title_; }
    const Twips& twips() const { return twips_; }
    Mode mode() const { return options_.mode; }
    Gate& gate() { return gate_; }
    Form* form() const { return form_.get(); }

    // Program start: makes the window, raises Load, then shows it, which raises the first
    // Resize; a failure on the way is reported like any other. Returns the window, or nullptr
    // when making it failed.
    Form* open(const FormFactory& factory);
    template <typename F, typename... Args>
    F* open(Args&&... args)
    {
        Form* opened = open([&](Session& session) {
            auto form = std::make_unique<F>(session, std::forward<Args>(args)...);
            return std::unique_ptr<Form>(std::move(form));
        });
        return static_cast<F*>(opened);
    }

    // Makes the QWidget of a Host widget; used by the window while it builds its widgets.
    QWidget* makeHost(const WidgetDesign& design, QWidget* parent) const;

    // Shows a message box (caption empty: the program title) and returns when it is closed.
    // Headless, the box is recorded and the hook runs in its place, as if while it is open.
    void messageBox(const std::string& text, const std::string& caption = {});
    const std::vector<MessageRecord>& messages() const { return messages_; }
    void onMessageBox(std::function<void(const MessageRecord&)> hook) { messageHook_ = std::move(hook); }

    // How the program ended: the text of the failure that ended it, and its exit status (0 when
    // the window was closed, non-zero after a failure); empty while it runs.
    const std::optional<std::string>& failure() const { return failure_; }
    std::optional<int> exitStatus() const { return exitStatus_; }

    // Called by the window when the user closes it.
    void windowClosed();

private:
    void report(const std::string& what);
    void end(int status);

    std::string title_;
    HostFactory hosts_;
    Options options_;
    Twips twips_;
    Gate gate_;
    std::vector<MessageRecord> messages_;
    std::function<void(const MessageRecord&)> messageHook_;
    std::optional<std::string> failure_;
    std::optional<int> exitStatus_;
    std::unique_ptr<Form> form_;
};

}  // namespace forms
