// A new control made with the stored settings reports them: the texts through the object
// model, fonts, ranges and formats from the plot they were applied to.

#include "shell/proxies.h"
#include "shell/stored_plot_settings.h"
#include "velograph/dispatch/control.h"
#include "velograph/model/plot.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using velograph::model::AxisId;

TEST(StoredPlotSettings, ANewControlReportsEveryStoredSetting)
{
    auto plot = std::make_shared<velograph::model::Plot>();
    plot->apply(storedPlotSettings());
    Velograph Velograph1{velograph::dispatch::makeControlObject(plot)};

    struct Text {
        const char* text;
        const char* font;
    };
    const Text texts[13] = {
        {"Title", "MS Sans Serif"}, {"X-Axis", "MS Sans Serif"}, {"Y-Axis", "Lucida Console"},
        {"Y1-Axis", "Lucida Console"}, {"", "MS Sans Serif"}, {"", "MS Sans Serif"}, {"", "MS Sans Serif"},
        {"XUnit", "MS Sans Serif"}, {"YUnit", "MS Sans Serif"}, {"Y1Unit", "MS Sans Serif"},
        {"", "MS Sans Serif"}, {"", "MS Sans Serif"}, {"", "MS Sans Serif"},
    };
    for (std::int32_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Velograph1.TextList().Item(I4{i}).Text(), texts[i].text);
        EXPECT_TRUE(Velograph1.TextList().Item(I4{i}).Visible());
        EXPECT_EQ(plot->texts().item(static_cast<std::size_t>(i)).fontFamily(), texts[i].font);
    }

    struct Axis {
        AxisId id;
        double minimum, maximum;
    };
    for (const Axis a : {Axis{AxisId::X, 0.19, 21.0}, Axis{AxisId::Y, -100.0, 100.0}, Axis{AxisId::Y1, -10.0, 10.0}}) {
        SCOPED_TRACE(static_cast<int>(a.id));
        const auto& axis = plot->axis(a.id);
        EXPECT_EQ(axis.range().min, a.minimum);
        EXPECT_EQ(axis.range().max, a.maximum);
        // Six characters, the backslash and the n among them, not a line break.
        EXPECT_EQ(axis.format(), std::string({'%', 'x', '\\', 'n', '%', 'X'}));
        // Stored settings are not the program's: the Y1 axis stays hidden until a program uses it.
        EXPECT_FALSE(axis.setByProgram());
    }
}

} // namespace
} // namespace shell
