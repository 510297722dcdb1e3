#include "call_table.h"

#include <algorithm>

namespace shell {

::testing::AssertionResult callsMatch(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    const auto differs = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
    const std::size_t first = static_cast<std::size_t>(differs - actual.begin());
    auto result = ::testing::AssertionFailure();
    result << "calls differ from line " << first + 1 << " (" << actual.size() << " made, " << expected.size()
           << " expected)\n";
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const bool same = i < actual.size() && i < expected.size() && actual[i] == expected[i];
        if (same) {
            result << "    " << i + 1 << "  " << actual[i] << "\n";
            continue;
        }
        result << (i == first ? "--> " : "    ") << i + 1 << "  made:     "
               << (i < actual.size() ? actual[i] : "(nothing)") << "\n";
        result << "    " << std::string(std::to_string(i + 1).size(), ' ') << "  expected: "
               << (i < expected.size() ? expected[i] : "(nothing)") << "\n";
    }
    return result;
}

} // namespace shell
