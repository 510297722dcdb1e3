// A stand-in for the help module: the same HtmlHelpA entry, which records what it was called
// with and returns what the test asks for.

#include <cstdint>
#include <string>

namespace {
std::uint32_t g_result = 0;
int g_calls = 0;
std::uint32_t g_hwnd = 0, g_command = 0, g_data = 0;
std::string g_file;
} // namespace

extern "C" {

std::uint32_t HtmlHelpA(std::uint32_t hwnd, const char* file, std::uint32_t command, std::uint32_t data)
{
    ++g_calls;
    g_hwnd = hwnd;
    g_file = file ? file : "<null>";
    g_command = command;
    g_data = data;
    return g_result;
}

void RecordingHelpReturn(std::uint32_t result) { g_result = result; }

// The number of calls so far; the last call's values through the pointers.
int RecordingHelpLast(std::uint32_t* hwnd, const char** file, std::uint32_t* command, std::uint32_t* data)
{
    *hwnd = g_hwnd;
    *file = g_file.c_str();
    *command = g_command;
    *data = g_data;
    return g_calls;
}
}
