#include "chm_writer.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace tools {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kChunkSize = 4096;
constexpr std::uint32_t kDensity = 2; // a quick-reference entry for every 1 + 2^2 entries
constexpr std::size_t kQuickRefEvery = 1 + (1u << kDensity);
constexpr std::size_t kItsfHeaderSize = 0x60;
constexpr std::size_t kHeaderSection0Size = 0x18;
constexpr std::size_t kItspHeaderSize = 0x54;
constexpr std::size_t kPmglHeaderSize = 0x14;
constexpr std::size_t kPmgiHeaderSize = 0x08;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kLanguage = 0x0409;

// {7C01FD10-7BAA-11D0-9E0C-00A0C922E6EC} and {7C01FD11-...}, as stored.
constexpr std::array<std::uint8_t, 16> kItsfGuid1{0x10, 0xFD, 0x01, 0x7C, 0xAA, 0x7B, 0xD0, 0x11,
                                                  0x9E, 0x0C, 0x00, 0xA0, 0xC9, 0x22, 0xE6, 0xEC};
constexpr std::array<std::uint8_t, 16> kItsfGuid2{0x11, 0xFD, 0x01, 0x7C, 0xAA, 0x7B, 0xD0, 0x11,
                                                  0x9E, 0x0C, 0x00, 0xA0, 0xC9, 0x22, 0xE6, 0xEC};
// {5D02926A-212E-11D0-9DF9-00A0C922E6EC}, the directory's own.
constexpr std::array<std::uint8_t, 16> kItspGuid{0x6A, 0x92, 0x02, 0x5D, 0x2E, 0x21, 0xD0, 0x11,
                                                 0x9D, 0xF9, 0x00, 0xA0, 0xC9, 0x22, 0xE6, 0xEC};

void put16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void put64(Bytes& b, std::uint64_t v)
{
    put32(b, static_cast<std::uint32_t>(v));
    put32(b, static_cast<std::uint32_t>(v >> 32));
}
void putText(Bytes& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
void putGuid(Bytes& b, const std::array<std::uint8_t, 16>& g) { b.insert(b.end(), g.begin(), g.end()); }
void set16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The directory's variable-length integers: 7 bits a byte, most significant first, the high
// bit set on every byte but the last.
void putEncInt(Bytes& b, std::uint64_t v)
{
    std::array<std::uint8_t, 10> groups{};
    std::size_t n = 0;
    do {
        groups[n++] = static_cast<std::uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n--)
        b.push_back(static_cast<std::uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Directory order: names compare without regard to ASCII case.
bool directoryLess(const std::string& a, const std::string& b)
{
    const std::string la = lowered(a), lb = lowered(b);
    return la != lb ? la < lb : a < b;
}

Bytes systemFile(const ChmContents& c)
{
    Bytes b;
    put32(b, 3);
    auto record = [&](std::uint32_t code, const std::string& text) {
        put16(b, code);
        put16(b, static_cast<std::uint32_t>(text.size() + 1));
        putText(b, text);
        b.push_back(0);
    };
    record(0, c.contentsFile);
    record(2, c.defaultTopic);
    record(3, c.title);
    record(6, c.compiledName);
    return b;
}

// The storage sections by name: "Uncompressed", and "MSCompressed" when there is one. UTF-16
// names with their lengths, the whole counted in 16-bit words.
Bytes nameList(bool compressed)
{
    std::vector<std::u16string> names{u"Uncompressed"};
    if (compressed)
        names.push_back(u"MSCompressed");
    Bytes b;
    put16(b, 0); // total length in words, set below
    put16(b, static_cast<std::uint32_t>(names.size()));
    for (const std::u16string& name : names) {
        put16(b, static_cast<std::uint32_t>(name.size()));
        for (char16_t ch : name)
            put16(b, ch);
        put16(b, 0);
    }
    set16(b, 0, static_cast<std::uint32_t>(b.size() / 2));
    return b;
}

// The compressed section's parameters: window and reset interval in 32 KB frames.
Bytes lzxControlData(const CompressedSection& c)
{
    constexpr std::uint32_t kFrame = 32768;
    Bytes b;
    put32(b, 6); // dwords that follow
    putText(b, "LZXC");
    put32(b, 2);
    put32(b, c.resetInterval / kFrame);
    put32(b, c.windowSize / kFrame);
    put32(b, c.windowSize / kFrame); // cache size
    put32(b, 0);
    return b;
}

// "/#STRINGS" and "/#IVB": each mapped page's name once, and the pairs of id and offset.
std::pair<Bytes, Bytes> contextFiles(const ChmContents& c)
{
    Bytes strings{0};
    std::map<std::string, std::uint32_t> offsets;
    auto pairs = c.contextMap;
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [id, page] : pairs) {
        if (offsets.emplace(page, static_cast<std::uint32_t>(strings.size())).second) {
            putText(strings, page);
            strings.push_back(0);
        }
    }
    Bytes ivb;
    put32(ivb, static_cast<std::uint32_t>(pairs.size() * 8));
    for (const auto& [id, page] : pairs) {
        put32(ivb, id);
        put32(ivb, offsets.at(page));
    }
    return {std::move(strings), std::move(ivb)};
}

// Fills chunks of one kind with encoded entries; `header` is the chunk's own header size.
struct ChunkBuilder {
    std::size_t headerSize;
    std::vector<std::vector<Bytes>> chunks; // entries per chunk
    std::vector<std::string> firstNames;
    std::size_t used = 0;

    static std::size_t tail(std::size_t entries) { return 2 + 2 * ((entries - 1) / kQuickRefEvery); }

    void add(const std::string& name, Bytes entry)
    {
        if (entry.size() + headerSize + tail(1) > kChunkSize)
            throw ChmWriteError("the name \"" + name + "\" is too long for a directory chunk");
        if (chunks.empty() || headerSize + used + entry.size() + tail(chunks.back().size() + 1) > kChunkSize) {
            chunks.emplace_back();
            firstNames.push_back(name);
            used = 0;
        }
        used += entry.size();
        chunks.back().push_back(std::move(entry));
    }
};

// Entries from the header on, free space, then the quick-reference offsets backwards from
// the end and the entry count in the last two bytes.
Bytes finishChunk(Bytes header, std::size_t headerSize, const std::vector<Bytes>& entries)
{
    Bytes chunk = std::move(header);
    std::vector<std::size_t> starts;
    for (const Bytes& e : entries) {
        starts.push_back(chunk.size() - headerSize);
        chunk.insert(chunk.end(), e.begin(), e.end());
    }
    const std::size_t freeSpace = kChunkSize - chunk.size();
    chunk.resize(kChunkSize, 0);
    chunk[4] = static_cast<std::uint8_t>(freeSpace);
    chunk[5] = static_cast<std::uint8_t>(freeSpace >> 8);
    set16(chunk, kChunkSize - 2, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t m = 1; m * kQuickRefEvery < entries.size(); ++m)
        set16(chunk, kChunkSize - 2 - 2 * m, static_cast<std::uint32_t>(starts[m * kQuickRefEvery]));
    return chunk;
}

void validate(const ChmContents& c)
{
    std::set<std::string> names;
    std::vector<std::string> all;
    for (const auto& [name, data] : c.files)
        all.push_back(name);
    for (const CompressedFile& f : c.compressed.files)
        all.push_back(f.name);
    for (const std::string& name : all) {
        if (name.empty() || name.front() == '/' || name.front() == ':' || name.find('\\') != std::string::npos)
            throw ChmWriteError("invalid file name \"" + name + "\" (relative, forward slashes)");
        if (!names.insert(lowered(name)).second)
            throw ChmWriteError("the file \"" + name + "\" is given twice");
        if (name.front() == '#' || name.front() == '$')
            throw ChmWriteError("the file name \"" + name + "\" is reserved for the container");
    }
    std::set<std::uint32_t> ids;
    for (const auto& [id, page] : c.contextMap) {
        if (!ids.insert(id).second)
            throw ChmWriteError("context id " + std::to_string(id) + " is mapped twice");
        if (!names.count(lowered(page)))
            throw ChmWriteError("context id " + std::to_string(id) + " maps to \"" + page +
                                "\", which is not in the file");
    }
    for (const std::string* page : {&c.contentsFile, &c.defaultTopic})
        if (!page->empty() && !names.count(lowered(*page)))
            throw ChmWriteError("\"" + *page + "\" is named in the options but not in the file");
}

} // namespace

std::vector<std::uint8_t> writeChm(const ChmContents& contents)
{
    validate(contents);

    // Every file with the section it is in; the bytes of those in section 0.
    struct Stored {
        std::uint32_t section = 0;
        Bytes data;
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };
    std::map<std::string, Stored, decltype(&directoryLess)> files(&directoryLess);
    for (const auto& [name, data] : contents.files)
        files.emplace("/" + name, Stored{0, data});
    auto [strings, ivb] = contextFiles(contents);
    files.emplace("/#STRINGS", Stored{0, std::move(strings)});
    files.emplace("/#IVB", Stored{0, std::move(ivb)});
    files.emplace("/#SYSTEM", Stored{0, systemFile(contents)});
    const CompressedSection& compressed = contents.compressed;
    const bool hasCompressed = !compressed.stream.empty();
    files.emplace("::DataSpace/NameList", Stored{0, nameList(hasCompressed)});
    if (hasCompressed) {
        const std::string storage = "::DataSpace/Storage/MSCompressed/";
        files.emplace(storage + "Content", Stored{0, compressed.stream});
        files.emplace(storage + "ControlData", Stored{0, lzxControlData(compressed)});
        Bytes span;
        put64(span, compressed.decodedLength);
        files.emplace(storage + "SpanInfo", Stored{0, std::move(span)});
        for (const CompressedFile& f : compressed.files)
            files.emplace("/" + f.name, Stored{1, {}, f.offset, f.length});
    }

    // Content section 0 holds its files back to back in directory order.
    Bytes content;
    ChunkBuilder listing{kPmglHeaderSize, {}, {}, 0};
    for (auto& [name, file] : files) {
        if (file.section == 0) {
            file.offset = content.size();
            file.length = file.data.size();
            content.insert(content.end(), file.data.begin(), file.data.end());
        }
        Bytes entry;
        putEncInt(entry, name.size());
        putText(entry, name);
        putEncInt(entry, file.section);
        putEncInt(entry, file.offset);
        putEncInt(entry, file.length);
        listing.add(name, std::move(entry));
    }

    const std::size_t listingChunks = listing.chunks.size();
    std::vector<Bytes> chunks;
    for (std::size_t i = 0; i < listingChunks; ++i) {
        Bytes header;
        putText(header, "PMGL");
        put32(header, 0); // free space, set when finished
        put32(header, 0);
        put32(header, i == 0 ? kNone : static_cast<std::uint32_t>(i - 1));
        put32(header, i + 1 == listingChunks ? kNone : static_cast<std::uint32_t>(i + 1));
        chunks.push_back(finishChunk(std::move(header), kPmglHeaderSize, listing.chunks[i]));
    }
    std::uint32_t indexRoot = kNone;
    if (listingChunks > 1) {
        ChunkBuilder index{kPmgiHeaderSize, {}, {}, 0};
        for (std::size_t i = 0; i < listingChunks; ++i) {
            Bytes entry;
            putEncInt(entry, listing.firstNames[i].size());
            putText(entry, listing.firstNames[i]);
            putEncInt(entry, i);
            index.add(listing.firstNames[i], std::move(entry));
        }
        if (index.chunks.size() != 1)
            throw ChmWriteError("too many files for a one-level directory index");
        Bytes header;
        putText(header, "PMGI");
        put32(header, 0);
        indexRoot = static_cast<std::uint32_t>(chunks.size());
        chunks.push_back(finishChunk(std::move(header), kPmgiHeaderSize, index.chunks[0]));
    }

    const std::size_t directoryOffset = kItsfHeaderSize + kHeaderSection0Size;
    const std::size_t directorySize = kItspHeaderSize + chunks.size() * kChunkSize;
    const std::size_t contentOffset = directoryOffset + directorySize;
    const std::size_t fileSize = contentOffset + content.size();

    Bytes out;
    out.reserve(fileSize);
    putText(out, "ITSF");
    put32(out, 3);
    put32(out, kItsfHeaderSize);
    put32(out, 1);
    put32(out, 0); // time stamp: left out, so that builds are reproducible
    put32(out, kLanguage);
    putGuid(out, kItsfGuid1);
    putGuid(out, kItsfGuid2);
    put64(out, kItsfHeaderSize);
    put64(out, kHeaderSection0Size);
    put64(out, directoryOffset);
    put64(out, directorySize);
    put64(out, contentOffset);

    put32(out, 0x01FE);
    put32(out, 0);
    put64(out, fileSize);
    put64(out, 0);

    putText(out, "ITSP");
    put32(out, 1);
    put32(out, kItspHeaderSize);
    put32(out, 0x0A);
    put32(out, kChunkSize);
    put32(out, kDensity);
    put32(out, listingChunks > 1 ? 2 : 1); // depth of the index tree
    put32(out, indexRoot);
    put32(out, 0);                                          // first PMGL chunk
    put32(out, static_cast<std::uint32_t>(listingChunks - 1)); // last PMGL chunk
    put32(out, kNone);
    put32(out, static_cast<std::uint32_t>(chunks.size()));
    put32(out, kLanguage);
    putGuid(out, kItspGuid);
    put32(out, kItspHeaderSize);
    put32(out, kNone);
    put32(out, kNone);
    put32(out, kNone);

    for (const Bytes& chunk : chunks)
        out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

} // namespace tools
