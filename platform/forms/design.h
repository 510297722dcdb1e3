#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forms {

// The kinds of widget a window's design can hold.
enum class WidgetKind {
    CommandButton,  // a push button with a caption and a Click event
    CheckBox,       // a two-state box for the user (the program may also show it greyed)
    Label,          // a caption on a background colour, with alignment and border
    ListBox,        // an unsorted list of lines
    ComboBox,       // an edit field with a drop-down list of entries
    Host,           // a QWidget made by the program's host factory (the plot control)
};

// Horizontal placement of a label's caption.
enum class Alignment {
    Left,    // the default
    Right,
    Center,
};

// Frame of a label.
enum class Border {
    None,         // the default: no frame
    FixedSingle,  // a thin sunken frame
};

// One widget as designed. Places and sizes are in twips from the top-left corner of the window's
// inner area.
struct WidgetDesign {
    WidgetKind kind = WidgetKind::Label;
    std::string name{};               // the name the program knows it by, "Command1"
    std::string caption{};            // caption of a button, check box or label; text of a combo box
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int tabOrder = 0;                 // place in the keyboard focus chain, from 0
    std::int16_t value = 0;           // check box: 0 clear, 1 checked, 2 greyed
    std::vector<std::string> items{}; // list box lines and combo box entries, in this order
    Alignment alignment = Alignment::Left;
    Border border = Border::None;
    std::string readerName{};         // list or combo box: its name for a screen reader; empty:
                                      // the caption of the label before it, else `name`
    bool status = false;              // label: a status, which a screen reader says when it changes
};

// A window as designed: its caption, its inner size in twips and its widgets.
struct FormDesign {
    std::string caption{};  // the text of the window's caption bar
    float innerWidth = 0;
    float innerHeight = 0;
    std::vector<WidgetDesign> widgets{};
};

}  // namespace forms
