#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace htmlhelp {

// A file that cannot be read as a compiled help container, with the reason.
class ChmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bounds that keep a hostile file from costing more than a help file reasonably needs.
struct ChmLimits {
    std::size_t maxFileSize = 64u << 20;  // bytes of the container itself
    std::size_t maxDecompressed = 64u << 20; // bytes of its compressed section that are decoded
};

// A compiled help container read with libmspack from a copy of its bytes in memory. Names are
// looked up without regard to ASCII case, with or without the leading "/". The compressed
// section is decoded once, from its start up to the end of the furthest file asked for, and
// kept: a file costs no more than the decoding it adds, in whatever order files are asked for.
class ChmArchive {
public:
    // Throws ChmError when the bytes are not a readable container.
    static ChmArchive fromBytes(std::vector<std::uint8_t> bytes, ChmLimits limits = {});
    // Throws ChmError when the file is missing, not a regular file (a FIFO, a device, a folder),
    // unreadable, too large or not a container.
    static ChmArchive fromFile(const std::string& path, ChmLimits limits = {});

    ChmArchive(ChmArchive&&) noexcept;
    ChmArchive& operator=(ChmArchive&&) noexcept;
    ~ChmArchive();

    // Names of the ordinary (non-"::") files, as stored, in directory order.
    std::vector<std::string> names() const;
    bool contains(std::string_view name) const;
    // The file's bytes, or nothing when it is absent, lies outside the container, ends past
    // the decompression bound, or cannot be decoded.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const;

    // Bytes of the container read so far to list and decode its files, counting a part each
    // time it is read again: what the reads have cost.
    std::size_t bytesRead() const;

private:
    struct Impl;
    explicit ChmArchive(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace htmlhelp
