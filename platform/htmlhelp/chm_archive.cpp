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
    std::map<std::string, std::vector<std::uint8_t>> extracted;
    std::size_t extractedTotal = 0;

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

    // Whether libmspack can be asked for this file without reading past the container or
    // the extraction budget: its directory entry comes from the file and is not trusted.
    bool withinBounds(const mschmd_file& f) const
    {
        if (f.offset < 0 || f.length < 0 || !f.section)
            return false;
        const auto length = static_cast<unsigned long long>(f.length);
        const auto offset = static_cast<unsigned long long>(f.offset);
        if (length > limits.maxExtractedTotal - extractedTotal)
            return false;
        if (f.section->id == 0) {
            const auto size = static_cast<unsigned long long>(bytes.size());
            const auto base = static_cast<unsigned long long>(f.section->chm->sec0.offset);
            return base <= size && offset <= size - base && length <= size - base - offset;
        }
        // A compressed file's bytes are produced by decompressing everything before it in its
        // reset span, so its offset is bounded by the same budget as its length.
        return f.section->id == 1 && offset <= limits.maxExtractedTotal;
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
    const std::string key = lookupKey(name);
    if (auto hit = impl_->extracted.find(key); hit != impl_->extracted.end())
        return hit->second;
    const auto entry = impl_->index.find(key);
    if (entry == impl_->index.end() || !impl_->withinBounds(*entry->second))
        return std::nullopt;

    std::vector<std::uint8_t> data;
    const std::size_t budget = impl_->limits.maxExtractedTotal - impl_->extractedTotal;
    impl_->system.setSink(&data, budget);
    const int error = impl_->decompressor->extract(impl_->decompressor, entry->second,
                                                   MemorySystem::kOutputName);
    impl_->system.setSink(nullptr, 0);
    if (error != MSPACK_ERR_OK || data.size() != static_cast<std::size_t>(entry->second->length))
        return std::nullopt;
    impl_->extractedTotal += data.size();
    return impl_->extracted.emplace(key, std::move(data)).first->second;
}

} // namespace htmlhelp
