#include "ticker.h"
#include "model_error.h"

#include <string>

namespace velograph::model {

void Ticker::setInterval(int ms)
{
    if (ms < 1 || ms > 32767)
        throw ModelError("interval " + std::to_string(ms) + " ms is out of range 1..32767");
    changes_->assign(interval_, ms, Change::Ticker);
}

void Ticker::setEnabled(bool on)
{
    changes_->assign(enabled_, on, Change::Ticker);
}

} // namespace velograph::model
