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

// Each program's row, named where its window is: shell::window<Form1>(shell::programs::Maskwatch).
// The window's caption, its message boxes' caption and its Help page all come from it.
namespace programs {
inline constexpr Program Maskwatch{"Maskwatch", 219};
inline constexpr Program Vector{"Vector", 228};
inline constexpr Program Bandfill{"Bandfill", 210};
inline constexpr Program Readback{"Readback", 220};
inline constexpr Program Terrameter{"Terrameter", 217};
} // namespace programs

// Every program, in one table.
inline constexpr std::array<Program, 5> kPrograms{
    programs::Maskwatch, programs::Vector, programs::Bandfill, programs::Readback, programs::Terrameter};

// The program of that title; std::out_of_range naming the title when there is none.
const Program& ProgramNamed(std::string_view title);

} // namespace shell
