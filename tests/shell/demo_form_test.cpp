// The frame of every demo window takes its caption and its Help page from its program's one row,
// and a window whose program or design disagrees with that row fails when it opens, not at the
// first click of Help.

#include "shell/demo_form.h"

#include "recording_host.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

forms::FormDesign frameDesign(std::string caption = {})
{
    using forms::WidgetKind;
    forms::FormDesign d{.caption = std::move(caption), .innerWidth = 3000, .innerHeight = 2000};
    d.widgets = {
        {.kind = WidgetKind::Host, .name = "Velograph1", .width = 2000, .height = 1500, .tabOrder = 1},
        {.kind = WidgetKind::CommandButton, .name = "HelpButton", .caption = "Help", .width = 975, .height = 375},
    };
    return d;
}

class FrameOnly : public DemoForm {
public:
    FrameOnly(forms::Session& session, std::string caption)
        : DemoForm(session, frameDesign(std::move(caption)))
    {
    }
};

TEST(DemoForm, CaptionAndHelpPageComeFromTheProgramsRow)
{
    for (const Program& row : kPrograms) {
        SCOPED_TRACE(row.title);
        testsupport::RecordingHost host;
        forms::Session session(std::string(row.title), host.hosts(), {forms::Mode::Headless});
        auto* form = session.open<FrameOnly>(std::string{});
        ASSERT_NE(form, nullptr) << session.failure().value_or("");
        EXPECT_EQ(form->Caption(), row.title);
        EXPECT_EQ(form->program().helpContextId, row.helpContextId);
    }
}

TEST(DemoForm, AWindowThatDisagreesWithItsRowFailsToOpen)
{
    struct Case {
        const char* title;
        const char* caption;
        const char* named;  // what the failure names
    };
    const Case cases[] = {
        {"Velodrome", "", "\"Velodrome\""},             // no such program
        {"Readback", "Readback", "captioned \"Readback\""},  // the caption belongs to the row alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        testsupport::RecordingHost host;
        forms::Session session(c.title, host.hosts(), {forms::Mode::Headless});
        EXPECT_EQ(session.open<FrameOnly>(std::string(c.caption)), nullptr);
        EXPECT_NE(session.failure().value_or("").find(c.named), std::string::npos) << session.failure().value_or("");
    }
}

} // namespace
} // namespace shell
