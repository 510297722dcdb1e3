#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace shell {

// One of the demo programs: the title that captions its message boxes, and the context id of
// the help page its Help button opens.
struct Program {
    std::string_view title;
    std::uint32_t helpContextId;
};

// Every program, in one table.
inline constexpr std::array<Program, 5> kPrograms{{
    {"Maskwatch", 219},
    {"Vector", 228},
    {"Bandfill", 210},
    {"Readback", 220},
    {"Terrameter", 217},
}};

// The program of that title; std::out_of_range naming the title when there is none.
const Program& ProgramNamed(std::string_view title);

} // namespace shell
