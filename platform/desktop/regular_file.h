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

// A file opened for reading only if it is a regular file, for a reader that needs the open file
// rather than its bytes. Owns the descriptor.
class RegularFile {
public:
    explicit RegularFile(const std::filesystem::path& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    // Why it is not open, in the words of FileBytes::error; empty when it is.
    const std::string& error() const { return error_; }
    // The file's size when it was opened.
    std::size_t size() const { return size_; }
    // A name of this open file ("/proc/self/fd/N") for an interface that opens files by name:
    // it opens this very file, whatever has been put at the original path since.
    std::filesystem::path openedPath() const;

private:
    int fd_ = -1;
    std::string error_;
    std::size_t size_ = 0;
};

} // namespace desktop
