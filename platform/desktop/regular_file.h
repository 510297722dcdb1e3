#pragma once
// Reading a file that may be hostile: only a regular file is read, and no more than a bound. A
// FIFO, a device or a directory is refused without blocking (a FIFO's open waits for a writer).

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

struct FileBytes {
    std::vector<unsigned char> bytes;
    // Empty on success; else why the file was not read, in words that follow its name
    // ("cannot be read: no such file", "is not a regular file", "is larger than 268435456 bytes").
    std::string error;
};

// The whole file at `path` if it is a regular file of at most `maxBytes` bytes.
FileBytes readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace desktop
