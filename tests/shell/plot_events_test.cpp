// The event slots unpack the control's arguments and write by-reference results back.

#include "raise_event.h"
#include "shell/proxies.h"
#include "velograph/dispatch/error.h"

#include <gtest/gtest.h>

#include <array>

namespace shell {
namespace {

using velograph::Variant;
namespace event = velograph::event;

TEST(PlotEvents, PointerMoveHandsOnXAndYAndWritesThemBack)
{
    PlotEvents events;
    I4 seenX, seenY;
    events.PointerMove = [&](I4& x, I4& y) {
        seenX = x;
        seenY = y;
        x.value += 1;
    };
    Variant x(std::int32_t{120}), y(std::int32_t{45});
    std::array<Variant, 4> args{Variant(std::int32_t{0}), Variant(std::int32_t{0}), Variant::ref(x), Variant::ref(y)};
    events.raise(event::PointerMove, args);
    EXPECT_EQ(seenX, I4{120});
    EXPECT_EQ(seenY, I4{45});
    EXPECT_EQ(x.i4(), 121);
    EXPECT_EQ(y.i4(), 45);
}

TEST(PlotEvents, DistanceTextReadsTheFourEndsAndReplacesTheText)
{
    PlotEvents events;
    std::array<double, 4> seen{};
    events.DistanceText = [&](double a, double b, double c, double d, std::string& text) {
        seen = {a, b, c, d};
        text = "Distance =500 km";
    };
    for (Variant text : {Variant("500"), Variant()}) {
        std::array<Variant, 9> args{Variant(std::int32_t{2}), Variant(std::int32_t{0}), Variant(0.0), Variant(300.0),
            Variant(0.0), Variant(400.0), Variant(std::int32_t{10}), Variant(std::int32_t{20}), Variant::ref(text)};
        events.raise(event::DistanceText, args);
        EXPECT_EQ(seen, (std::array<double, 4>{0.0, 300.0, 0.0, 400.0}));
        EXPECT_EQ(text.string(), "Distance =500 km");
    }
}

TEST(PlotEvents, RaisedAsTheControlRaisesThem)
{
    PlotEvents events;
    events.PointerMove = [](I4& x, I4& y) { std::swap(x, y); };
    events.DistanceText = [](double a, double b, double c, double d, std::string& text) {
        text = std::to_string(static_cast<int>(b - a + d - c));
    };
    const PointerPosition p = raisePointerMove(events, I4{3}, I4{4});
    EXPECT_EQ(p.x, I4{4});
    EXPECT_EQ(p.y, I4{3});
    EXPECT_EQ(raiseDistanceText(events, 1.0, 4.0, 10.0, 20.0), "13");
}

TEST(PlotEvents, SettingChangedAndTick)
{
    PlotEvents events;
    I4 code{0};
    int ticks = 0;
    events.SettingChanged = [&](I4 c) { code = c; };
    events.Tick = [&] { ++ticks; };

    raiseSettingChanged(events, I4{10});
    raiseTick(events);
    raiseTick(events);
    EXPECT_EQ(code, I4{10});
    EXPECT_EQ(ticks, 2);
}

TEST(PlotEvents, EventsWithoutASlotAreIgnored)
{
    PlotEvents events;
    Variant text("kept");
    std::array<Variant, 9> args{};
    args[8] = Variant::ref(text);
    events.raise(event::DistanceText, args);
    events.raise(event::Tick, {});
    events.raise(3, {});
    EXPECT_EQ(text.string(), "kept");
}

TEST(PlotEvents, ArgumentsOfTheWrongShapeAreAnErrorNamingTheEvent)
{
    PlotEvents events;
    events.PointerMove = [](I4&, I4&) {};
    events.DistanceText = [](double, double, double, double, std::string&) {};
    events.SettingChanged = [](I4) {};

    Variant x(std::int32_t{1}), y(2.0), text;
    struct Case {
        int event;
        std::vector<Variant> args;
        const char* message;
    };
    const Variant z(std::int32_t{0});
    std::vector<Case> cases{
        {event::PointerMove, {z, z, Variant::ref(x)}, "Velograph.PointerMove: takes 4 arguments, was raised with 3"},
        {event::PointerMove, {z, z, x, Variant::ref(x)},
            "Velograph.PointerMove: argument 3 must be passed by reference"},
        {event::PointerMove, {z, z, Variant::ref(x), Variant::ref(y)},
            "Velograph.PointerMove: argument 4 is R8 where I4 was expected"},
        {event::DistanceText, {z, z, Variant(0.0), z, Variant(0.0), Variant(0.0), z, z, Variant::ref(text)},
            "Velograph.DistanceText: argument 4 is I4 where R8 was expected"},
        {event::SettingChanged, {Variant(std::int16_t{10})},
            "Velograph.SettingChanged: argument 1 is I2 where I4 was expected"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            events.raise(c.event, c.args);
            ADD_FAILURE() << "no error";
        } catch (const velograph::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
} // namespace shell
