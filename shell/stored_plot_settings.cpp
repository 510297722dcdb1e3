#include "shell/stored_plot_settings.h"

#include <string_view>

namespace shell {

namespace {

constexpr std::string_view sans = "MS Sans Serif";
constexpr std::string_view fixed = "Lucida Console";
// Per cent, x, backslash, n, per cent, X: six characters; the control reads the two characters
// \n as a line break between the value and the axis's suffix.
constexpr std::string_view axisFormat = R"(%x\n%X)";

velograph::model::PlotSettings makeStoredSettings()
{
    using velograph::model::AxisSetting;
    using velograph::model::TextSetting;
    auto text = [](std::string_view t, std::string_view font) { return TextSetting{std::string(t), std::string(font)}; };
    auto axis = [](double minimum, double maximum) { return AxisSetting{minimum, maximum, std::string(axisFormat)}; };
    return {
        // Title, X, Y, Y1 axis titles, X, Y, Y1 suffixes, X, Y, Y1 units, left, centre, right
        // footnotes: the order of TextList.Item.
        .texts = {{
            text("Title", sans),
            text("X-Axis", sans),
            text("Y-Axis", fixed),
            text("Y1-Axis", fixed),
            text("", sans),
            text("", sans),
            text("", sans),
            text("XUnit", sans),
            text("YUnit", sans),
            text("Y1Unit", sans),
            text("", sans),
            text("", sans),
            text("", sans),
        }},
        // X, Y, Y1, in the order of their titles.
        .axes = {{axis(0.19, 21.0), axis(-100.0, 100.0), axis(-10.0, 10.0)}},
    };
}

} // namespace

const velograph::model::PlotSettings& storedPlotSettings()
{
    static const velograph::model::PlotSettings settings = makeStoredSettings();
    return settings;
}

} // namespace shell
