#pragma once
// The plot's texts: 0 title, 1-3 titles of the X, Y and Y1 axes, 4-6 the suffixes that %X stands
// for in their tick labels, 7-9 their units (shown in brackets after the titles), 10-12 left,
// centre and right footnotes.

#include "velograph/export.h"

#include "context.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace velograph::model {

class VELOGRAPH_EXPORT TextItem {
public:
    explicit TextItem(std::shared_ptr<Context> context) : context_(std::move(context)) {}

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
    std::shared_ptr<Context> context_;
    std::string text_;
    std::string fontFamily_ = "MS Sans Serif";
    double pointSize_ = 8;
    bool visible_ = true;
    bool bold_ = false;
};

class VELOGRAPH_EXPORT TextList {
public:
    static constexpr std::size_t Size = 13;

    explicit TextList(const std::shared_ptr<Context>& context);

    std::size_t count() const { return Size; }
    // The item at index 0..12; throws when out of range.
    TextItem& item(std::size_t index);
    const TextItem& item(std::size_t index) const;

private:
    std::array<TextItem, Size> items_;
};

} // namespace velograph::model
