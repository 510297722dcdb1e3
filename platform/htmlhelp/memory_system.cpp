#include "memory_system.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace htmlhelp {

// libmspack only ever sees pointers to this type as its opaque `mspack_file`.
struct MemoryFile {
    MemorySystem* owner;
    bool writing;
    std::size_t position;
};

struct MemorySystemCallbacks {
    static MemoryFile* file(mspack_file* f) { return reinterpret_cast<MemoryFile*>(f); }

    static mspack_file* open(mspack_system* self, const char* filename, int mode)
    {
        auto* owner = reinterpret_cast<MemorySystem*>(self);
        if (!filename)
            return nullptr;
        const bool writing = mode == MSPACK_SYS_OPEN_WRITE;
        if (mode == MSPACK_SYS_OPEN_READ) {
            if (std::strcmp(filename, MemorySystem::kInputName) != 0)
                return nullptr;
        } else if (!writing || !owner->sink_) {
            // Appending or updating is never needed for reading a container.
            return nullptr;
        }
        auto* f = new (std::nothrow) MemoryFile{owner, writing, 0};
        return reinterpret_cast<mspack_file*>(f);
    }

    static void close(mspack_file* f) { delete file(f); }

    static int read(mspack_file* f, void* buffer, int bytes)
    {
        MemoryFile* m = file(f);
        if (m->writing || bytes < 0)
            return -1;
        const std::size_t size = m->owner->size_;
        const std::size_t left = m->position < size ? size - m->position : 0;
        const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(bytes));
        if (n)
            std::memcpy(buffer, m->owner->data_ + m->position, n);
        m->position += n;
        m->owner->bytesRead_ += n;
        return static_cast<int>(n);
    }

    static int write(mspack_file* f, void* buffer, int bytes)
    {
        MemoryFile* m = file(f);
        std::vector<std::uint8_t>* sink = m->owner->sink_;
        if (!m->writing || !sink || bytes < 0)
            return -1;
        const auto n = static_cast<std::size_t>(bytes);
        if (n > m->owner->sinkLimit_ || sink->size() > m->owner->sinkLimit_ - n)
            return -1;
        const auto* p = static_cast<const std::uint8_t*>(buffer);
        sink->insert(sink->end(), p, p + n);
        return bytes;
    }

    static int seek(mspack_file* f, off_t offset, int mode)
    {
        MemoryFile* m = file(f);
        if (m->writing)
            return -1;
        // Offsets come straight from the file: reject anything outside the buffer before
        // any arithmetic can overflow.
        const auto size = static_cast<long long>(m->owner->size_);
        long long base = 0;
        switch (mode) {
        case MSPACK_SYS_SEEK_START: base = 0; break;
        case MSPACK_SYS_SEEK_CUR: base = static_cast<long long>(m->position); break;
        case MSPACK_SYS_SEEK_END: base = size; break;
        default: return -1;
        }
        const long long off = offset;
        if (off < -base || off > size - base)
            return -1;
        m->position = static_cast<std::size_t>(base + off);
        return 0;
    }

    static off_t tell(mspack_file* f) { return static_cast<off_t>(file(f)->position); }

    // libmspack's warnings about odd but readable files are of no use to a viewer.
    static void message(mspack_file*, const char*, ...) {}

    static void* alloc(mspack_system*, size_t bytes) { return std::malloc(bytes); }
    static void release(void* p) { std::free(p); }
    static void copy(void* src, void* dest, size_t bytes) { std::memmove(dest, src, bytes); }
};

MemorySystem::MemorySystem(const std::uint8_t* data, std::size_t size)
    : system_{&MemorySystemCallbacks::open, &MemorySystemCallbacks::close,
              &MemorySystemCallbacks::read, &MemorySystemCallbacks::write,
              &MemorySystemCallbacks::seek, &MemorySystemCallbacks::tell,
              &MemorySystemCallbacks::message, &MemorySystemCallbacks::alloc,
              &MemorySystemCallbacks::release, &MemorySystemCallbacks::copy, nullptr},
      data_(data), size_(size)
{
}

void MemorySystem::setSink(std::vector<std::uint8_t>* sink, std::size_t limit)
{
    sink_ = sink;
    sinkLimit_ = limit;
}

} // namespace htmlhelp
