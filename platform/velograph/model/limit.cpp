#include "limit.h"
#include "model_error.h"

namespace velograph::model {

Limit::Limit(std::shared_ptr<ChangeBus> changes, std::string name, std::shared_ptr<CurveData> data,
    LimitKind kind, bool visible, bool active)
    : changes_(std::move(changes))
    , name_(std::move(name))
    , data_(std::move(data))
    , kind_(kind)
    , visible_(visible)
    , active_(active)
{
}

void Limit::setShowName(bool on)
{
    changes_->assign(showName_, on, Change::Repaint);
}

void Limit::addOffset(double v)
{
    offset_ += v;
}

} // namespace velograph::model
