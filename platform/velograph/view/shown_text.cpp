#include "shown_text.h"

#include <algorithm>

namespace velograph::view {

QString shownText(std::string_view text)
{
    // A character takes at most 4 bytes in UTF-8: this many bytes hold more than are shown.
    constexpr std::size_t enoughBytes = 4 * MaxShownLength + 4;
    const std::size_t bytes = std::min(text.size(), enoughBytes);
    QString shown = QString::fromUtf8(text.data(), qsizetype(bytes));
    if (shown.size() <= MaxShownLength && bytes == text.size())
        return shown;
    shown.truncate(MaxShownLength - 1);
    // Never half of a surrogate pair at the cut.
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    return shown + QChar(0x2026);
}

} // namespace velograph::view
