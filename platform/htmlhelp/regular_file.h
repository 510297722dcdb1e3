#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace htmlhelp {

// A file that could not be read whole, with the path and the reason.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of `path`, which must be a regular file of at most `maxBytes` bytes. The file is
// opened without blocking and checked with fstat before anything is read, so that a FIFO, a
// device or a folder is refused at once instead of blocking the caller or streaming forever.
std::vector<std::uint8_t> readRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace htmlhelp
