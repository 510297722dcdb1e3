#include "shown_text.h"

#include <algorithm>

namespace velograph::view {

std::string_view shownPart(std::string_view text)
{
    // A character takes at most 4 bytes in UTF-8: this many bytes hold more than are shown.
    constexpr std::size_t enoughBytes = 4 * MaxShownLength + 4;
    return text.substr(0, std::min(text.size(), enoughBytes));
}

QString shownText(std::string_view text)
{
    const std::string_view part = shownPart(text);
    QString shown = QString::fromUtf8(part.data(), qsizetype(part.size()));
    if (shown.size() <= MaxShownLength && part.size() == text.size())
        return shown;
    shown.truncate(MaxShownLength - 1);
    // Never half of a surrogate pair at the cut.
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    return shown + QChar(0x2026);
}

} // namespace velograph::view
