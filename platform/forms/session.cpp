#include "forms/session.h"

#include "forms/errors.h"
#include "forms/form.h"
#include "forms/interface_font.h"

#include <QCoreApplication>
#include <QWidget>

#include <iostream>

namespace forms {

Session::Session(std::string programTitle, HostFactory hosts, Options options)
    : title_(std::move(programTitle)),
      hosts_(std::move(hosts)),
      options_(options),
      twips_(Twips::ofScreen(options.rounding)),
      gate_([this](const std::string& what) { report(what); })
{
    useInterfaceFont();
}

// The window goes first: its widgets' handlers belong to it and may still name the session.
Session::~Session() { form_.reset(); }

Form* Session::open(const FormFactory& factory)
{
    gate_.deliver(EventClass::Droppable, [&] { form_ = factory(*this); });
    if (!form_ || gate_.failed())
        return form_.get();
    Form& form = *form_;
    gate_.deliver(EventClass::Droppable, [&] { form.Form_Load(); });
    if (!gate_.failed())
        form.showWindow();
    return form_.get();
}

QWidget* Session::makeHost(const WidgetDesign& design, QWidget* parent) const
{
    if (!hosts_)
        throw DesignError("Form1: the program gives no host factory for " + design.name);
    QWidget* widget = hosts_(design, parent);
    if (!widget)
        throw DesignError("Form1: the host factory made no widget for " + design.name);
    return widget;
}

void Session::messageBox(const std::string& text, const std::string& caption)
{
    MessageRecord message{text, caption.empty() ? title_ : caption, {"OK"}};
    if (options_.mode == Mode::Live) {
        showMessageBox(message, form_ ? form_->window() : nullptr);
        return;
    }
    messages_.push_back(message);
    if (messageHook_)
        messageHook_(messages_.back());
}

void Session::windowClosed()
{
    if (!exitStatus_)
        end(0);
}

void Session::report(const std::string& what)
{
    const std::string text = "Run-time error: " + what;
    std::cerr << title_ << ": " << text << std::endl;
    failure_ = what;
    messageBox(text, title_);
    end(1);
}

void Session::end(int status)
{
    exitStatus_ = status;
    if (options_.mode != Mode::Live)
        return;
    // Closing the window ends the program whatever other top-level windows (a help viewer)
    // are still open.
    if (form_ && status != 0)
        form_->window()->hide();
    QCoreApplication::exit(status);
}

}  // namespace forms
