#include "programs.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace shell {

const Program& ProgramNamed(std::string_view title)
{
    const auto hit = std::find_if(kPrograms.begin(), kPrograms.end(),
                                  [&](const Program& p) { return p.title == title; });
    if (hit == kPrograms.end())
        throw std::out_of_range("no demo program is called \"" + std::string(title) + "\"");
    return *hit;
}

} // namespace shell
