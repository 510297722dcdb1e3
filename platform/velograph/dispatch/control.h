#pragma once
// The control's object model over a plot: the object a host hands to programs as the control.

#include "velograph/export.h"
#include "velograph/dispatch/object.h"
#include "velograph/model/plot.h"

#include <memory>

namespace velograph::dispatch {

// The plot's object ("Velograph"), whose members are those of members::Velograph (members.h).
// Sub-objects are made once and the same handle is returned every time; they keep the plot alive
// while held.
VELOGRAPH_EXPORT ObjectRef makeControlObject(std::shared_ptr<model::Plot> plot);

} // namespace velograph::dispatch
