#include "limit_list.h"
#include "model_error.h"
#include "number_text.h"

#include <cmath>

namespace velograph::model {

LimitList::LimitList(std::shared_ptr<ChangeBus> changes, std::uint32_t defaultColor)
    : changes_(std::move(changes))
    , defaultColor_(defaultColor)
{
}

const std::shared_ptr<Limit>& LimitList::item(std::size_t index) const
{
    checkIndex(index, limits_.size());
    return limits_[index];
}

bool LimitList::hasBand() const
{
    bool upper = false;
    bool lower = false;
    for (const auto& limit : limits_) {
        if (!limit->active())
            continue;
        upper = upper || limit->kind() == LimitKind::Upper;
        lower = lower || limit->kind() == LimitKind::Lower;
    }
    return upper && lower;
}

std::shared_ptr<Limit> LimitList::add(std::string name, const Samples& x, const Samples& y, int kind,
    bool visible, bool active)
{
    if (kind != 1 && kind != 2)
        throw ModelError("kind " + std::to_string(kind) + " is neither 1 (upper) nor 2 (lower)");
    auto data = std::make_shared<CurveData>(changes_, changes_->nextOrder(), defaultColor_, DataRole::Limit);
    data->setPoints(x, y);
    auto limit = std::make_shared<Limit>(changes_, std::move(name), std::move(data),
        static_cast<LimitKind>(kind), visible, active);
    limits_.push_back(limit);
    changes_->notify(Change::Content);
    return limit;
}

void LimitList::applyOffset(double v)
{
    checkFinite(v, "offset");
    // All limits are checked before any moves, so that a refused offset moves none of them.
    for (const auto& limit : limits_) {
        const double offset = limit->offset() + v;
        const Extent y = limit->data().yExtent();
        const bool finite = std::isfinite(offset) && (y.empty() || (std::isfinite(y.min + offset) && std::isfinite(y.max + offset)));
        if (!finite)
            throw ModelError("offset " + numberText(v) + " would move limit \"" + limit->name()
                + "\" beyond the largest number");
    }
    for (const auto& limit : limits_)
        limit->addOffset(v);
    changes_->notify(Change::Data);
}

} // namespace velograph::model
