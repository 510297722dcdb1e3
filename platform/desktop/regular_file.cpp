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

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileBytes failed(std::string error)
{
    return {{}, std::move(error)};
}

std::string reason(int error)
{
    return error == ENOENT ? "no such file" : std::strerror(error);
}

} // namespace

FileBytes readRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer forever.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return failed("cannot be read: " + reason(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failed("cannot be read: " + reason(errno));
    if (!S_ISREG(info.st_mode))
        return failed("cannot be read: it is not a regular file");
    const std::string tooLarge = "is larger than the " + std::to_string(maxBytes) + " bytes that are read";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return failed(tooLarge);

    FileBytes result;
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    // The file may grow or shrink while it is read: read to its end, but never past the bound.
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled >= maxBytes + 1)
                return failed(tooLarge);
            result.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(filled * 2, 4096)));
        }
        const ssize_t n = ::read(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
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
