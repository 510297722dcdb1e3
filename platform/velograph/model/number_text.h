#pragma once
// Numbers as error messages print them: the shortest text that reads back as the same double.

#include <string>

namespace velograph::model {

std::string numberText(double value);

} // namespace velograph::model
