#pragma once
// Numbers as error messages print them: the shortest text that reads back as the same double.

#include "velograph/export.h"

#include <string>

namespace velograph::model {

VELOGRAPH_EXPORT std::string numberText(double value);

} // namespace velograph::model
