#include "repeated_scan_jpeg.h"

#include <algorithm>

namespace tools {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kLongestEndRun = 32767; // the longest run of ended blocks one code tells

void putMarker(Bytes& out, std::uint8_t marker)
{
    out.push_back(0xFF);
    out.push_back(marker);
}

// A marker segment: the marker, the length (itself included) and the body.
void putSegment(Bytes& out, std::uint8_t marker, const Bytes& body)
{
    putMarker(out, marker);
    const std::size_t length = body.size() + 2;
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), body.begin(), body.end());
}

// Entropy-coded bits, most significant first, a 0xFF byte followed by a stuffed zero, the last
// byte filled with ones.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void put(std::uint32_t value, unsigned bits)
    {
        for (unsigned i = bits; i-- > 0;) {
            byte_ = static_cast<std::uint8_t>((byte_ << 1) | ((value >> i) & 1));
            if (++used_ == 8)
                flush();
        }
    }
    void finish()
    {
        while (used_ != 0)
            put(1, 1);
    }

private:
    void flush()
    {
        out_.push_back(byte_);
        if (byte_ == 0xFF)
            out_.push_back(0);
        byte_ = 0;
        used_ = 0;
    }

    Bytes& out_;
    std::uint8_t byte_ = 0;
    unsigned used_ = 0;
};

// A Huffman table of one or two symbols, with codes "0" and "10".
Bytes huffmanTable(std::uint8_t classAndId, const std::vector<std::uint8_t>& symbols)
{
    Bytes body(1 + 16 + symbols.size(), 0);
    body[0] = classAndId;
    body[1] = 1;                                  // codes of one bit
    body[2] = symbols.size() > 1 ? 1 : 0;         // of two bits
    std::copy(symbols.begin(), symbols.end(), body.begin() + 17);
    return body;
}

unsigned floorLog2(std::uint32_t v)
{
    unsigned r = 0;
    while (v >>= 1)
        ++r;
    return r;
}

} // namespace

std::vector<std::uint8_t> jpegWithRepeatedScan(int width, int height, int scans)
{
    const std::uint32_t blocks = static_cast<std::uint32_t>((width + 7) / 8) * static_cast<std::uint32_t>((height + 7) / 8);
    // The ended blocks of one AC scan, as runs: the longest runs, then the rest.
    const std::uint32_t rest = blocks % kLongestEndRun;
    const unsigned restBits = rest ? floorLog2(rest) : 14;
    const auto longSymbol = static_cast<std::uint8_t>(14 << 4);
    const auto restSymbol = static_cast<std::uint8_t>(restBits << 4);
    std::vector<std::uint8_t> acSymbols{longSymbol};
    if (rest && restSymbol != longSymbol)
        acSymbols.push_back(restSymbol);
    auto codeOf = [&](std::uint8_t symbol) { return symbol == acSymbols[0] ? std::pair{0u, 1u} : std::pair{2u, 2u}; };

    Bytes out;
    putMarker(out, 0xD8);
    Bytes quantisation(65, 1);
    quantisation[0] = 0x00; // 8-bit table 0
    putSegment(out, 0xDB, quantisation);
    putSegment(out, 0xC2, {8, static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
                           static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 1, 1, 0x11, 0});
    putSegment(out, 0xC4, huffmanTable(0x00, {0}));
    putSegment(out, 0xC4, huffmanTable(0x10, acSymbols));

    // DC: every difference zero, one bit a block.
    putSegment(out, 0xDA, {1, 1, 0x00, 0, 0, 0x00});
    {
        BitWriter bits(out);
        for (std::uint32_t b = 0; b < blocks; ++b)
            bits.put(0, 1);
        bits.finish();
    }
    for (int s = 0; s < scans; ++s) {
        putSegment(out, 0xDA, {1, 1, 0x00, 1, 63, 0x00});
        BitWriter bits(out);
        for (std::uint32_t b = 0; b + kLongestEndRun <= blocks; b += kLongestEndRun) {
            const auto [code, length] = codeOf(longSymbol);
            bits.put(code, length);
            bits.put(kLongestEndRun - (1u << 14), 14);
        }
        if (rest) {
            const auto [code, length] = codeOf(restSymbol);
            bits.put(code, length);
            bits.put(rest - (1u << restBits), restBits);
        }
        bits.finish();
    }
    putMarker(out, 0xD9);
    return out;
}

} // namespace tools
