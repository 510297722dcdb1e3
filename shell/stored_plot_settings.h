#pragma once
// The settings that every window stores for its plot and hands to the control when it creates
// it, before the window's Load handler runs: the text items with their fonts, and the ranges and
// tick-label formats of the three axes.

#include <array>
#include <string_view>

namespace shell {

struct StoredText {
    std::string_view text;  // shown text; empty for the unit suffixes and footnotes
    std::string_view font;  // font family as stored; the control falls back when it is missing
};

struct StoredAxis {
    double minimum;
    double maximum;
    std::string_view format;  // tick-label format: %x the value, %X the suffix, the two characters \n a break
};

struct StoredPlotSettings {
    // In the order of TextList.Item: title, X, Y, Y1 axis titles, X, Y, Y1 suffixes, X, Y, Y1
    // units, left, centre, right footnotes.
    std::array<StoredText, 13> texts;
    // X, Y, Y1, in the order of their titles.
    std::array<StoredAxis, 3> axes;
};

inline constexpr std::string_view sansFont = "MS Sans Serif";
inline constexpr std::string_view fixedFont = "Lucida Console";
// A raw string: per cent, x, backslash, n, per cent, X; the control reads \n as a line break.
inline constexpr std::string_view axisFormat = R"(%x\n%X)";

inline constexpr StoredPlotSettings storedPlotSettings{
    .texts = {{
        {"Title", sansFont},
        {"X-Axis", sansFont},
        {"Y-Axis", fixedFont},
        {"Y1-Axis", fixedFont},
        {"", sansFont},
        {"", sansFont},
        {"", sansFont},
        {"XUnit", sansFont},
        {"YUnit", sansFont},
        {"Y1Unit", sansFont},
        {"", sansFont},
        {"", sansFont},
        {"", sansFont},
    }},
    .axes = {{
        {0.19, 21.0, axisFormat},
        {-100.0, 100.0, axisFormat},
        {-10.0, 10.0, axisFormat},
    }},
};

} // namespace shell
