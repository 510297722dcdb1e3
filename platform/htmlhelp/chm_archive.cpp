#include "chm_archive.h"

#include "desktop/regular_file.h"
#include "memory_system.h"

#include <mspack.h>

#include <algorithm>

namespace htmlhelp {

namespace {

std::string lookupKey(std::string_view name)
{
    std::string key;
    if (name.empty() || name.front() != '/')
        key.push_back('/');
    key.append(name);
    std::transform(key.begin(), key.end(), key.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return key;
}

} // namespace

struct ChmArchive::Impl {
    std::vector<std::uint8_t> bytes;
    ChmLimits limits;
    MemorySystem system;
    mschm_decompressor* decompressor = nullptr;
    mschmd_header* header = nullptr;
    std::map<std::string, mschmd_file*> index;
    // The compressed section from its start, as far as it has been decoded.
    std::vector<std::uint8_t> decoded;
    // Decoding failed at the end of `decoded`: nothing past it can be had.
    bool decodingStopped = false;

    Impl(std::vector<std::uint8_t> b, ChmLimits l)
        : bytes(std::move(b)), limits(l), system(bytes.data(), bytes.size())
    {
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    ~Impl()
    {
        if (header)
            decompressor->close(decompressor, header);
        if (decompressor)
            mspack_destroy_chm_decompressor(decompressor);
    }

    // Whether the file lies inside the container, or inside the part of the compressed section
    // that may be decoded: its directory entry comes from the file and is not trusted.
    bool withinBounds(const mschmd_file& f) const
    {
        if (f.offset < 0 || f.length < 0 || !f.section)
            return false;
        const auto length = static_cast<unsigned long long>(f.length);
        const auto offset = static_cast<unsigned long long>(f.offset);
        if (f.section->id == 0) {
            const auto size = static_cast<unsigned long long>(bytes.size());
            const auto base = static_cast<unsigned long long>(f.section->chm->sec0.offset);
            return base <= size && offset <= size - base && length <= size - base - offset;
        }
        return f.section->id == 1 && length <= limits.maxDecompressed && offset <= limits.maxDecompressed - length;
    }

    // Decodes the compressed section on from where decoding last ended, up to `end`. Asked for
    // a file before the one it decoded last, libmspack would decode again from the start of the
    // section (or from a reset point that the file chooses), so every request goes forward:
    // each byte of the section is decoded once, whatever the order of the files.
    bool decodeTo(std::size_t end, mschmd_section* section)
    {
        if (end <= decoded.size())
            return true;
        if (decodingStopped)
            return false;
        mschmd_file next{};
        next.section = section;
        next.offset = static_cast<off_t>(decoded.size());
        next.length = static_cast<off_t>(end - decoded.size());
        // Grown by doubling, but never past what may be decoded.
        if (decoded.capacity() < end)
            decoded.reserve(std::max(end, std::min(decoded.capacity() * 2, limits.maxDecompressed)));
        system.setSink(&decoded, limits.maxDecompressed);
        const int error = decompressor->extract(decompressor, &next, MemorySystem::kOutputName);
        system.setSink(nullptr, 0);
        if (error != MSPACK_ERR_OK || decoded.size() != end)
            decodingStopped = true;
        return decoded.size() >= end;
    }
};

ChmArchive::ChmArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ChmArchive::ChmArchive(ChmArchive&&) noexcept = default;
ChmArchive& ChmArchive::operator=(ChmArchive&&) noexcept = default;
ChmArchive::~ChmArchive() = default;

ChmArchive ChmArchive::fromBytes(std::vector<std::uint8_t> bytes, ChmLimits limits)
{
    if (bytes.size() > limits.maxFileSize)
        throw ChmError("the file is larger than " + std::to_string(limits.maxFileSize) + " bytes");
    auto impl = std::make_unique<Impl>(std::move(bytes), limits);
    impl->decompressor = mspack_create_chm_decompressor(impl->system.system());
    if (!impl->decompressor)
        throw ChmError("libmspack could not create a decompressor");
    impl->header = impl->decompressor->open(impl->decompressor, MemorySystem::kInputName);
    if (!impl->header)
        throw ChmError("not a compiled help file (libmspack error " +
                       std::to_string(impl->decompressor->last_error(impl->decompressor)) + ")");
    for (mschmd_file* f = impl->header->files; f; f = f->next) {
        if (f->filename)
            impl->index.emplace(lookupKey(f->filename), f); // the first of equal names wins
    }
    return ChmArchive(std::move(impl));
}

ChmArchive ChmArchive::fromFile(const std::string& path, ChmLimits limits)
{
    desktop::FileBytes file = desktop::readRegularFile(path, limits.maxFileSize);
    if (!file.error.empty())
        throw ChmError(path + " " + file.error);
    return fromBytes(std::move(file.bytes), limits);
}

std::vector<std::string> ChmArchive::names() const
{
    std::vector<std::string> out;
    for (mschmd_file* f = impl_->header->files; f; f = f->next)
        if (f->filename)
            out.emplace_back(f->filename);
    return out;
}

bool ChmArchive::contains(std::string_view name) const
{
    return impl_->index.count(lookupKey(name)) != 0;
}

std::optional<std::vector<std::uint8_t>> ChmArchive::read(std::string_view name) const
{
    const auto entry = impl_->index.find(lookupKey(name));
    if (entry == impl_->index.end() || !impl_->withinBounds(*entry->second))
        return std::nullopt;
    const mschmd_file& f = *entry->second;
    const auto offset = static_cast<std::size_t>(f.offset);
    const auto length = static_cast<std::size_t>(f.length);
    if (f.section->id == 0) {
        const std::uint8_t* start = impl_->bytes.data() + f.section->chm->sec0.offset + offset;
        return std::vector<std::uint8_t>(start, start + length);
    }
    if (!impl_->decodeTo(offset + length, f.section))
        return std::nullopt;
    const auto start = impl_->decoded.begin() + static_cast<std::ptrdiff_t>(offset);
    return std::vector<std::uint8_t>(start, start + static_cast<std::ptrdiff_t>(length));
}

std::size_t ChmArchive::bytesRead() const
{
    return impl_->system.bytesRead();
}

} // namespace htmlhelp
