#include "shell/plot_events.h"

#include "velograph/dispatch/error.h"

#include <string_view>

namespace shell {

namespace {

using velograph::VarType;
using velograph::Variant;

class EventArgs {
public:
    EventArgs(std::string_view event, std::span<Variant> args, std::size_t count) : event_(event), args_(args)
    {
        if (args.size() != count) {
            fail("takes " + std::to_string(count) + " arguments, was raised with " + std::to_string(args.size()));
        }
    }

    // The variant at `index` that a handler's result is written to: a by-reference argument.
    Variant& byRef(std::size_t index)
    {
        if (!args_[index].isByRef()) {
            fail("argument " + std::to_string(index + 1) + " must be passed by reference");
        }
        return args_[index].target();
    }
    std::int32_t i4(const Variant& v, std::size_t index) const
    {
        expect(v, VarType::I4, index);
        return v.i4();
    }
    double r8(std::size_t index) const
    {
        const Variant& v = args_[index].target();
        expect(v, VarType::R8, index);
        return v.r8();
    }
    std::int32_t i4(std::size_t index) const { return i4(args_[index].target(), index); }
    // An empty text is what a fresh by-reference string holds before anyone wrote it.
    std::string text(const Variant& v, std::size_t index) const
    {
        if (v.type() == VarType::Empty) {
            return {};
        }
        expect(v, VarType::String, index);
        return v.string();
    }

private:
    void expect(const Variant& v, VarType type, std::size_t index) const
    {
        if (v.type() != type) {
            fail("argument " + std::to_string(index + 1) + " is " + std::string(velograph::typeName(v.type()))
                + " where " + std::string(velograph::typeName(type)) + " was expected");
        }
    }
    [[noreturn]] void fail(const std::string& reason) const { throw velograph::Error("Velograph", event_, reason); }

    std::string_view event_;
    std::span<Variant> args_;
};

} // namespace

void PlotEvents::raise(int event, std::span<Variant> args)
{
    switch (event) {
    case velograph::event::PointerMove: {
        if (!PointerMove) {
            return;
        }
        EventArgs a("PointerMove", args, 4);
        Variant& xv = a.byRef(2);
        Variant& yv = a.byRef(3);
        I4 x{a.i4(xv, 2)};
        I4 y{a.i4(yv, 3)};
        PointerMove(x, y);
        xv = Variant(x.value);
        yv = Variant(y.value);
        return;
    }
    case velograph::event::DistanceText: {
        if (!DistanceText) {
            return;
        }
        EventArgs a("DistanceText", args, 9);
        Variant& textv = a.byRef(8);
        std::string text = a.text(textv, 8);
        DistanceText(a.r8(2), a.r8(3), a.r8(4), a.r8(5), text);
        textv = Variant(std::move(text));
        return;
    }
    case velograph::event::SettingChanged: {
        if (!SettingChanged) {
            return;
        }
        EventArgs a("SettingChanged", args, 1);
        SettingChanged(I4{a.i4(0)});
        return;
    }
    case velograph::event::Tick: {
        if (!Tick) {
            return;
        }
        EventArgs a("Tick", args, 0);
        Tick();
        return;
    }
    default: return;
    }
}

} // namespace shell
