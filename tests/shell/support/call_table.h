#pragma once
// Compares a program's recorded calls with the table a test expects, one line per call; on a
// difference it lists both, line by line, with the first differing line marked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {

::testing::AssertionResult callsMatch(const std::vector<std::string>& actual, const std::vector<std::string>& expected);

} // namespace shell
