#pragma once

#include <mspack.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace htmlhelp {

// An mspack_system that reads the container from a byte buffer in memory and writes what it
// decodes into a memory buffer, so that reading a help file never touches the disk
// beyond the one read of the file itself. libmspack opens files by name: the name
// `kInputName` opens the input buffer; any name opened for writing goes to the current sink.
class MemorySystem {
public:
    static constexpr const char* kInputName = "input";
    static constexpr const char* kOutputName = "output";

    MemorySystem(const std::uint8_t* data, std::size_t size);
    MemorySystem(const MemorySystem&) = delete;
    MemorySystem& operator=(const MemorySystem&) = delete;

    mspack_system* system() { return &system_; }

    // Directs the next writes into `sink`, refusing (as a write error) anything past `limit` bytes.
    void setSink(std::vector<std::uint8_t>* sink, std::size_t limit);

    // Bytes read from the input buffer so far, a part read again counting again.
    std::size_t bytesRead() const { return bytesRead_; }

private:
    // First member, so that libmspack's `mspack_system*` converts back to the owner.
    mspack_system system_;
    const std::uint8_t* data_;
    std::size_t size_;
    std::vector<std::uint8_t>* sink_ = nullptr;
    std::size_t sinkLimit_ = 0;
    std::size_t bytesRead_ = 0;

    friend struct MemorySystemCallbacks;
};

} // namespace htmlhelp
