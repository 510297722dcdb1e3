// Drives the control's object model with random members, kinds and arguments: arrays of odd
// sizes, non-finite numbers, by-reference arguments, objects of every type. Every call must
// either succeed or raise velograph::Error; anything else escapes and stops the fuzzer. Values
// the control hands out for pixel positions must stay finite whatever the user did to the view.

#include "velograph/dispatch/control.h"
#include "velograph/dispatch/error.h"
#include "velograph/model/plot.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velograph;

// Reports a size that grows with the path, so that some pictures exceed the pixel bound.
class SizeFromPathLoader : public model::ImageLoader {
public:
    model::ImageResult probe(const std::string& path) override
    {
        if (path.size() % 5 == 0)
            return {nullptr, {}, "is not a picture"};
        const int side = static_cast<int>(path.size() * path.size() * 40);
        return {nullptr, {side, side / 2 + 1}, {}};
    }
    model::ImageResult load(const std::string& path) override
    {
        model::ImageResult r = probe(path);
        if (r.error.empty())
            r.image = std::make_shared<int>(0);
        return r;
    }
};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int64_t integer()
    {
        static constexpr std::int64_t interesting[] = {0, 1, -1, 2, 3, 4, 12, 13, 255, 256, 32767, 32768, -32769,
            70000, 2147483647, -2147483647 - 1, 4294967295LL, -2147483631};
        const std::uint8_t b = byte();
        if (b < 160)
            return interesting[b % std::size(interesting)];
        std::int64_t v = 0;
        std::memcpy(&v, take(8), 8);
        return v;
    }
    double real()
    {
        static constexpr double interesting[] = {0.0, -0.0, 0.5, 1.0, -1.0, 3.5, 1e-300, 1e308, -1e308,
            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(), 14.3, 0.002};
        const std::uint8_t b = byte();
        if (b < 128)
            return interesting[b % std::size(interesting)];
        if (b < 200)
            return static_cast<double>(static_cast<std::int8_t>(byte())) / 4;
        double v = 0;
        std::memcpy(&v, take(8), 8);
        return v;
    }
    std::string text()
    {
        static const char* const interesting[] = {"", "Curve1", "..\\..\\europe.png", "/tmp/a.png", "x\\y\\z.png",
            "%x\\n%X", "km"};
        const std::uint8_t b = byte();
        if (b < 200)
            return interesting[b % std::size(interesting)];
        const std::size_t n = byte() % 24;
        return std::string(reinterpret_cast<const char*>(take(n)), n);
    }

private:
    const std::uint8_t* take(std::size_t n)
    {
        static std::uint8_t zeros[32];
        if (pos_ + n > size_) {
            pos_ = size_;
            return zeros;
        }
        const std::uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Storage that outlives one call's arguments: arrays and the targets of by-reference arguments.
struct Arena {
    std::vector<std::vector<double>> doubles;
    std::vector<std::vector<Variant>> variants;
    std::vector<std::unique_ptr<Variant>> targets;
};

Variant scalar(Input& in, std::uint8_t kind, const std::vector<ObjectRef>& pool)
{
    switch (kind % 7) {
    case 0: return static_cast<std::int16_t>(in.integer());
    case 1: return static_cast<std::int32_t>(in.integer());
    case 2: return in.real();
    case 3: return (in.byte() & 1) != 0;
    case 4: return in.text();
    case 5: return pool[in.byte() % pool.size()];
    default: return {};
    }
}

Variant argument(Input& in, Arena& arena, const std::vector<ObjectRef>& pool)
{
    const std::uint8_t kind = in.byte();
    switch (kind % 10) {
    case 7: {
        auto& values = arena.doubles.emplace_back(in.byte() % 40);
        for (double& v : values)
            v = in.real();
        if ((in.byte() & 1) != 0)
            return Variant::writableArray(values);
        return Variant(std::span<const double>(values));
    }
    case 8: {
        auto& values = arena.variants.emplace_back(in.byte() % 40);
        for (Variant& v : values)
            v = scalar(in, in.byte() % 5 == 4 ? in.byte() : in.byte() % 3, pool);
        return Variant(std::span<const Variant>(values));
    }
    case 9: {
        auto& target = arena.targets.emplace_back(std::make_unique<Variant>(argument(in, arena, pool)));
        if (target->isByRef())
            *target = Variant(std::int32_t{1});
        return Variant::ref(*target);
    }
    default: return scalar(in, kind, pool);
    }
}

void checkFinite(double v)
{
    if (!std::isfinite(v))
        std::abort();
}

void userAction(Input& in, model::Plot& plot)
{
    switch (in.byte() % 5) {
    case 0: plot.zoom(in.real(), in.real(), in.real()); break;
    case 1: plot.pan(in.real(), in.real()); break;
    case 2: plot.resetView(); break;
    case 3: plot.setPlotArea({in.real() / 8, in.real() / 8, std::abs(in.real()), std::abs(in.real())}); break;
    default: plot.setBitmapModeByUser((in.byte() & 1) != 0); break;
    }
    const model::PlotArea& area = plot.plotArea();
    if (!std::isfinite(area.left) || !std::isfinite(area.top) || !std::isfinite(area.width) || !std::isfinite(area.height))
        plot.setPlotArea({0, 0, 400, 300});
    for (model::AxisId id : {model::AxisId::X, model::AxisId::Y, model::AxisId::Y1}) {
        const model::Range r = plot.viewRange(id);
        checkFinite(r.min);
        checkFinite(r.max);
        checkFinite(plot.pixelToValue(id, -2147483648.0));
        checkFinite(plot.pixelToValue(id, 2147483647.0));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    auto plot = std::make_shared<model::Plot>();
    plot->setImageLoader(std::make_shared<SizeFromPathLoader>());
    plot->setPlotArea({10, 10, 400, 300});
    std::vector<ObjectRef> pool = {dispatch::makeControlObject(plot)};

    static constexpr int members[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 22, 28, 31, 39, 40, 7, 0, -1};
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const std::uint8_t what = in.byte();
        if (what < 24) {
            userAction(in, *plot);
            continue;
        }
        const ObjectRef object = pool[in.byte() % pool.size()];
        const int member = members[in.byte() % std::size(members)];
        const Kind kind = static_cast<Kind>(in.byte() % 3);
        Arena arena;
        std::vector<Variant> args(in.byte() % 8);
        for (Variant& a : args)
            a = argument(in, arena, pool);
        try {
            const Variant result = object->invoke(member, kind, args);
            if (result.type() == VarType::Object && pool.size() < 64)
                pool.push_back(result.object());
            if ((member == 14 || member == 15) && object->typeName() == "Axis")
                checkFinite(result.r8());
        } catch (const velograph::Error&) {
        }
    }
    return 0;
}
