#include "velograph/dispatch/event_args.h"

namespace velograph::event::detail {

void fail(const char* event, const std::string& reason) { throw Error("Velograph", event, reason); }

} // namespace velograph::event::detail
