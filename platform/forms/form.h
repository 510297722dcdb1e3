#pragma once

#include "forms/design.h"
#include "forms/gate.h"
#include "forms/session.h"
#include "forms/twips.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace forms {

class FormWindow;

// One widget of the window: its design, its Qt widget and its place and size in twips as last
// set (what the getters read back).
struct WidgetSlot {
    WidgetDesign design;
    QWidget* widget = nullptr;  // owned by the window
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// A program's window. A program derives Form1 from it, passes its design table to this
// constructor, declares its widgets as members bound by name (forms::CommandButton
// Command1{*this, "Command1"}) and overrides the window's events:
//
//     class Form1 : public forms::Form {
//     public:
//         explicit Form1(forms::Session& s) : Form(s, design()) { Command1.Click = [this] { ... }; }
//         void Form_Load() override;
//         void Form_Resize() override;
//     private:
//         forms::CommandButton Command1{*this, "Command1"};
//     };
class Form {
public:
    // Builds the window and every widget of the design (Host widgets through the session's host
    // factory) at their designed places, in their tab order. The window is shown by the session.
    Form(Session& session, const FormDesign& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Properties.
    float Width() const;   // inner width in twips; 0 while minimised
    float Height() const;  // inner height in twips; 0 while minimised
    std::int32_t hWnd() const;  // the native window handle, as the help viewer takes it
    std::string Caption() const;
    void Caption(const std::string& caption);

    // Operations.
    // A box with the text and an OK button; caption empty: the program title.
    void MsgBox(const std::string& text, const std::string& caption = {});
    // Runs a handler through the window's gate: how the hosted control's events reach the program.
    bool deliver(EventClass cls, const Gate::Handler& handler);

    // Events: Load once before the window is first shown, Resize at the first showing and after
    // every change of the inner size, minimising and restoring included.
    virtual void Form_Load() {}
    virtual void Form_Resize() {}

    // For the layer, the shell and tests.
    Session& session() const { return session_; }
    QWidget* window() const;
    const Twips& twips() const { return session_.twips(); }
    // Sets the inner size as a user's resizing does; the Resize event follows.
    void setInnerSize(float width, float height);
    // The slot of a designed widget; DesignError when the design has none of that name and kind.
    WidgetSlot& slot(std::string_view name, WidgetKind kind);
    // Places a widget: each value snapped as the session's rounding says, negative sizes as 0.
    void place(WidgetSlot& slot, float left, float top, float width, float height);

private:
    friend class Session;
    friend class FormWindow;
    void showWindow();
    void raiseResize();
    static void nameForScreenReaders(const std::vector<WidgetSlot*>& byTabOrder);

    Session& session_;
    std::unique_ptr<FormWindow> window_;
    std::map<std::string, std::unique_ptr<WidgetSlot>, std::less<>> slots_;
    float innerWidth_ = 0;
    float innerHeight_ = 0;
    int resizesRaised_ = 0;
    QWidget* firstInTabOrder_ = nullptr;  // takes the focus when the window opens
};

}  // namespace forms
