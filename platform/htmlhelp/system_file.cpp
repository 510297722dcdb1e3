#include "system_file.h"

#include <cstring>

namespace htmlhelp {

SystemInfo parseSystemFile(std::span<const std::uint8_t> data)
{
    SystemInfo info;
    std::size_t pos = 4; // past the version
    while (pos + 4 <= data.size()) {
        const unsigned code = data[pos] | data[pos + 1] << 8;
        const std::size_t length = data[pos + 2] | data[pos + 3] << 8;
        pos += 4;
        if (length > data.size() - pos)
            break;
        const auto* text = reinterpret_cast<const char*>(data.data() + pos);
        const auto* nul = static_cast<const char*>(std::memchr(text, 0, length));
        const std::string value(text, nul ? nul : text + length);
        switch (code) {
        case 0: info.contentsFile = value; break;
        case 2: info.defaultTopic = value; break;
        case 3: info.title = value; break;
        default: break;
        }
        pos += length;
    }
    return info;
}

} // namespace htmlhelp
