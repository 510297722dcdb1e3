#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

// What happens to an event that arrives while another handler is still running (for instance
// inside the modal message box of a Help click). When no handler runs, every class runs at once.
enum class EventClass {
    Droppable,  // not delivered: a tick, a pointer move, a user's click
    Coalesced,  // run once after the running handler returns, however often it arrived: a resize
    Nested,     // run at once inside the running handler: the Click of a program's check box change
};

// The one gate through which every handler of a window runs: the window's, the widgets' and the
// hosted control's. It runs handlers one at a time, catches whatever escapes one at the edge of
// the event, reports it once, and delivers nothing after that.
class Gate {
public:
    using Handler = std::function<void()>;
    // Told the failure's text once, while the gate still counts as busy, so that nothing is
    // delivered into the report.
    using FailureSink = std::function<void(const std::string& what)>;

    explicit Gate(FailureSink onFailure);

    // Runs handler now, later or never according to cls and returns whether it ran now. Coalesced
    // events with the same key run once; key names the event (the window for its resize). A
    // failure escaping a Nested handler goes on to the handler it runs in, which stops at the
    // statement that caused it.
    bool deliver(EventClass cls, const Handler& handler, const void* key = nullptr);

    bool busy() const { return depth_ > 0; }
    bool failed() const { return failed_; }

private:
    void runAtEdge(const Handler& handler);
    void fail(const std::string& what);

    FailureSink onFailure_;
    int depth_ = 0;
    bool failed_ = false;
    std::vector<std::pair<const void*, Handler>> coalesced_;
};

}  // namespace forms
