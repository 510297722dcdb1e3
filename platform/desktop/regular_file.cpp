#include "desktop/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace desktop {

namespace {

FileBytes failed(std::string error)
{
    return {{}, std::move(error)};
}

std::string reason(int error)
{
    return error == ENOENT ? "no such file" : std::strerror(error);
}

} // namespace

RegularFile::RegularFile(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error_ = "cannot be read: " + reason(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        error_ = "cannot be read: " + reason(errno);
    else if (!S_ISREG(info.st_mode))
        error_ = "cannot be read: it is not a regular file";
    if (!error_.empty()) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::size_t>(info.st_size);
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::filesystem::path RegularFile::openedPath() const
{
    return "/proc/self/fd/" + std::to_string(fd_);
}

FileBytes readRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    const RegularFile file(path);
    if (!file.isOpen())
        return failed(file.error());
    const std::string tooLarge = "is larger than the " + std::to_string(maxBytes) + " bytes that are read";
    if (file.size() > maxBytes)
        return failed(tooLarge);

    FileBytes result;
    result.bytes.resize(file.size());
    std::size_t filled = 0;
    // The file may grow or shrink while it is read: read to its end, but never past the bound.
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled >= maxBytes + 1)
                return failed(tooLarge);
            result.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(filled * 2, 4096)));
        }
        const ssize_t n = ::read(file.descriptor(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed("cannot be read: " + reason(errno));
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled > maxBytes)
        return failed(tooLarge);
    result.bytes.resize(filled);
    return result;
}

} // namespace desktop
