#include "regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace htmlhelp {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void fail(const std::string& path, const std::string& reason)
{
    throw FileReadError("cannot read " + path + ": " + reason);
}

} // namespace

std::vector<std::uint8_t> readRegularFile(const std::string& path, std::size_t maxBytes)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        fail(path, std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        fail(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        fail(path, "not a regular file");
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > maxBytes)
        fail(path, "larger than " + std::to_string(maxBytes) + " bytes");

    // The size is only a hint: the file may grow or shrink while it is read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() >= maxBytes) {
                std::uint8_t probe = 0;
                const ssize_t more = ::read(file.get(), &probe, 1);
                if (more > 0)
                    fail(path, "larger than " + std::to_string(maxBytes) + " bytes");
                if (more == 0)
                    break;
                if (errno == EINTR)
                    continue;
                fail(path, std::strerror(errno));
            }
            bytes.resize(std::min(maxBytes, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(path, std::strerror(errno));
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace htmlhelp
