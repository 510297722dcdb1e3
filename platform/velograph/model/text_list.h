#pragma once
// The plot's texts, one for each role below, with their fonts.

#include "velograph/export.h"

#include "axis.h"
#include "change_bus.h"
#include "fixed_list.h"

#include <cstddef>
#include <memory>
#include <string>

namespace velograph::model {

// What each text of the list says; the value is its number in the list. Each axis's three come
// in the order X, Y, Y1.
enum class TextRole : std::size_t {
    Title = 0,         // over the plot area
    XTitle = 1,        // the axis's title, beside it
    YTitle = 2,
    Y1Title = 3,
    XSuffix = 4,       // what %X stands for in the axis's tick-label format
    YSuffix = 5,
    Y1Suffix = 6,
    XUnit = 7,         // the axis's unit, shown in brackets after its title
    YUnit = 8,
    Y1Unit = 9,
    FootLeft = 10,     // footnotes under everything, at the left, centre and right
    FootCentre = 11,
    FootRight = 12,
};

// The role of the axis's text of the kind `first` names for X (XTitle, XSuffix or XUnit).
constexpr TextRole forAxis(TextRole first, AxisId axis)
{
    return static_cast<TextRole>(static_cast<std::size_t>(first) + static_cast<std::size_t>(axis));
}

class VELOGRAPH_EXPORT TextItem {
public:
    explicit TextItem(std::shared_ptr<ChangeBus> changes) : changes_(std::move(changes)) {}

    // The text, UTF-8; empty by default (an empty text is not drawn).
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Whether it is drawn; default true.
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // Font family as stored; the view falls back to a similar font when it is missing.
    // Default "MS Sans Serif".
    const std::string& fontFamily() const { return fontFamily_; }
    void setFontFamily(std::string family);
    // Font size in points; default 8 (the title 12).
    double pointSize() const { return pointSize_; }
    void setPointSize(double points);
    // Bold weight; default false (the title true).
    bool bold() const { return bold_; }
    void setBold(bool on);

private:
    std::shared_ptr<ChangeBus> changes_;
    std::string text_;
    std::string fontFamily_ = "MS Sans Serif";
    double pointSize_ = 8;
    bool visible_ = true;
    bool bold_ = false;
};

class VELOGRAPH_EXPORT TextList : public FixedList<TextItem, TextRole, 13> {
public:
    explicit TextList(const std::shared_ptr<ChangeBus>& changes);
};

} // namespace velograph::model
