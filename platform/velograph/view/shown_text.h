#pragma once
// Texts as the control lays them out. A program may hand the control a text of any length (a
// title of ten megabytes); laying out all of it would cost seconds per paint for characters that
// no screen shows. Such a text is cut before it reaches layout, with an ellipsis at the cut.

#include <QString>

#include <string_view>

namespace velograph::view {

// More characters than any text of the plot shows on a screen.
inline constexpr qsizetype MaxShownLength = 2000;

// `text` (UTF-8) as the control draws it: whole when at most MaxShownLength characters, else its
// first characters and "…". Only the start of a long text is converted at all.
QString shownText(std::string_view text);

// The bytes of `text` that shownText reads: what a cache of its layout must compare.
std::string_view shownPart(std::string_view text);

} // namespace velograph::view
