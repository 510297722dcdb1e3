#include "data_layers.h"

#include <algorithm>

namespace velograph::view {

namespace {
void addBand(std::vector<DataLayer>& layers, const model::LimitList& list)
{
    const model::Limit* upper = nullptr;
    const model::Limit* lower = nullptr;
    for (const auto& l : list.limits()) {
        if (!l->active())
            continue;
        if (l->kind() == model::LimitKind::Upper && !upper)
            upper = l.get();
        if (l->kind() == model::LimitKind::Lower && !lower)
            lower = l.get();
    }
    // At the upper limit's level.
    if (upper && lower)
        layers.push_back({DataLayer::Kind::Band, upper->data().level(),
            std::min(upper->data().order(), lower->data().order()), nullptr, upper, lower});
}

void addLimits(std::vector<DataLayer>& layers, const model::LimitList& list, const model::Curve* owner)
{
    for (const auto& l : list.limits())
        if (l->visible())
            layers.push_back({DataLayer::Kind::Limit, l->data().level(), l->data().order(), owner, l.get(), nullptr});
}
} // namespace

std::vector<DataLayer> dataLayers(const model::Plot& plot)
{
    std::vector<DataLayer> layers;
    const bool bands = plot.mainSwitch().on();
    if (bands)
        addBand(layers, plot.limits());
    addLimits(layers, plot.limits(), nullptr);
    for (const auto& c : plot.curves().curves()) {
        if (c->visible())
            layers.push_back({DataLayer::Kind::Curve, c->data().level(), c->data().order(), c.get(), nullptr, nullptr});
        if (bands)
            addBand(layers, c->limits());
        addLimits(layers, c->limits(), c.get());
    }
    std::sort(layers.begin(), layers.end(), [](const DataLayer& a, const DataLayer& b) {
        if (a.level != b.level)
            return a.level < b.level;
        if (a.order != b.order)
            return a.order < b.order;
        return a.kind == DataLayer::Kind::Band && b.kind != DataLayer::Kind::Band;
    });
    return layers;
}

} // namespace velograph::view
