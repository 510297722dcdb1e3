#include "forms/gate.h"

#include <exception>

namespace forms {

Gate::Gate(FailureSink onFailure) : onFailure_(std::move(onFailure)) {}

bool Gate::deliver(EventClass cls, const Handler& handler, const void* key)
{
    if (failed_)
        return false;
    if (depth_ > 0) {
        switch (cls) {
        case EventClass::Droppable:
            return false;
        case EventClass::Coalesced:
            for (const auto& pending : coalesced_)
                if (pending.first == key)
                    return false;
            coalesced_.emplace_back(key, handler);
            return false;
        case EventClass::Nested: {
            // Counted as running, so that what it raises in turn is treated as inside a handler.
            ++depth_;
            struct Leave {
                int& depth;
                ~Leave() { --depth; }
            } leave{depth_};
            handler();
            return true;
        }
        }
    }
    runAtEdge(handler);
    while (!failed_ && !coalesced_.empty()) {
        const Handler next = std::move(coalesced_.front().second);
        coalesced_.erase(coalesced_.begin());
        runAtEdge(next);
    }
    return true;
}

void Gate::runAtEdge(const Handler& handler)
{
    ++depth_;
    try {
        handler();
    } catch (const std::exception& error) {
        fail(error.what());
    } catch (...) {
        fail("an unknown failure");
    }
    --depth_;
}

void Gate::fail(const std::string& what)
{
    failed_ = true;
    coalesced_.clear();
    if (onFailure_)
        onFailure_(what);
}

}  // namespace forms
