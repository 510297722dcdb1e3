#include "lzx_runs.h"

#include <algorithm>
#include <array>
#include <map>

namespace tools {

namespace {

constexpr std::uint32_t kFrameSize = 32768;
constexpr std::uint32_t kFramesPerBlock = 256; // a block's length has 24 bits
constexpr unsigned kMainElements = 256 + 32 * 8; // literals, then 8 lengths for each of 32 slots
constexpr unsigned kLengthElements = 249;
constexpr unsigned kMinMatch = 2;
constexpr unsigned kMaxMatch = 257;
constexpr unsigned kPrimaryLengths = 7; // lengths told by the main symbol alone

// Bits as the decoder reads them: most significant first, in 16-bit little-endian words.
class BitWriter {
public:
    void put(std::uint32_t value, unsigned bits)
    {
        for (unsigned i = bits; i-- > 0;) {
            word_ = static_cast<std::uint16_t>((word_ << 1) | ((value >> i) & 1));
            if (++used_ == 16)
                flushWord();
        }
    }
    // The decoder starts every frame on a word of its own.
    void align()
    {
        if (used_)
            put(0, 16 - used_);
    }
    // Two words of slack: the decoder reads ahead of the last symbol.
    std::vector<std::uint8_t> finish()
    {
        align();
        put(0, 32);
        return std::move(out_);
    }

private:
    void flushWord()
    {
        out_.push_back(static_cast<std::uint8_t>(word_));
        out_.push_back(static_cast<std::uint8_t>(word_ >> 8));
        word_ = 0;
        used_ = 0;
    }

    std::vector<std::uint8_t> out_;
    std::uint16_t word_ = 0;
    unsigned used_ = 0;
};

// A literal, or a match at distance 1: position slot 0, the repeated offset, which starts as 1.
struct Symbol {
    unsigned main;
    int length = -1; // the length tree's symbol, when the main symbol does not tell the length
};

Symbol match(unsigned length)
{
    const unsigned extra = length - kMinMatch;
    if (extra < kPrimaryLengths)
        return {256 + extra};
    return {256 + kPrimaryLengths, static_cast<int>(extra - kPrimaryLengths)};
}

// Matches never cross a frame's end, so each frame is filled exactly.
std::vector<Symbol> frameSymbols(std::uint32_t size, bool first, std::uint8_t byte)
{
    std::vector<Symbol> out;
    std::uint32_t left = size;
    if (first) {
        out.push_back({byte});
        --left;
    }
    while (left > 0) {
        if (left == 1) {
            out.push_back({byte});
            break;
        }
        std::uint32_t take = std::min(left, kMaxMatch);
        if (left - take == 1)
            --take; // leaves two bytes for a last match instead of one
        out.push_back(match(take));
        left -= take;
    }
    return out;
}

// Code lengths for the symbols used: the most frequent gets one bit, the others share the other
// half of the code space as evenly as a complete code allows. A code needs two symbols at least,
// so an unused one keeps a lone symbol company.
std::vector<std::uint8_t> codeLengths(std::map<unsigned, std::uint64_t> counts, unsigned elements)
{
    if (counts.size() == 1)
        counts.emplace(counts.begin()->first == 0 ? 1 : 0, 0);
    const auto frequent = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::uint8_t> lengths(elements, 0);
    lengths[frequent->first] = 1;
    std::vector<unsigned> rest;
    for (const auto& [symbol, count] : counts)
        if (symbol != frequent->first)
            rest.push_back(symbol);
    unsigned depth = 0;
    while ((1u << depth) < rest.size())
        ++depth;
    const std::size_t shorter = (std::size_t{1} << depth) - rest.size();
    for (std::size_t i = 0; i < rest.size(); ++i)
        lengths[rest[i]] = static_cast<std::uint8_t>(i < shorter ? depth : depth + 1);
    return lengths;
}

// Codes in order of length, then of symbol, as the decoder builds its tables.
std::vector<std::uint32_t> canonicalCodes(const std::vector<std::uint8_t>& lengths)
{
    std::vector<std::uint32_t> codes(lengths.size(), 0);
    std::uint32_t code = 0;
    for (std::uint8_t length = 1; length <= 16; ++length) {
        for (std::size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s] == length)
                codes[s] = code++;
        code <<= 1;
    }
    return codes;
}

// The pretree that codes the trees' lengths: all twenty symbols, 12 of 4 bits and 8 of 5.
const std::vector<std::uint8_t> kPretreeLengths = [] {
    std::vector<std::uint8_t> l(20, 5);
    std::fill(l.begin(), l.begin() + 12, 4);
    return l;
}();
const std::vector<std::uint32_t> kPretreeCodes = canonicalCodes(kPretreeLengths);

// Elements [first, last) of a tree, each as its change from the length the decoder holds.
void putLengths(BitWriter& bits, const std::vector<std::uint8_t>& now, std::vector<std::uint8_t>& held,
                unsigned first, unsigned last)
{
    for (std::uint8_t l : kPretreeLengths)
        bits.put(l, 4);
    for (unsigned x = first; x < last; ++x) {
        const unsigned change = (held[x] + 17u - now[x]) % 17u;
        bits.put(kPretreeCodes[change], kPretreeLengths[change]);
        held[x] = now[x];
    }
}

} // namespace

std::vector<std::uint8_t> lzxRepeatedByte(std::uint8_t byte, std::uint64_t length)
{
    const std::uint64_t frames = (length + kFrameSize - 1) / kFrameSize;
    auto frameSize = [&](std::uint64_t f) {
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(kFrameSize, length - f * kFrameSize));
    };

    std::map<unsigned, std::uint64_t> mainCounts, lengthCounts;
    for (std::uint64_t f = 0; f < frames; ++f)
        for (const Symbol& s : frameSymbols(frameSize(f), f == 0, byte)) {
            ++mainCounts[s.main];
            if (s.length >= 0)
                ++lengthCounts[static_cast<unsigned>(s.length)];
        }
    const auto mainLengths = codeLengths(mainCounts, kMainElements);
    const auto lengthLengths = lengthCounts.empty() ? std::vector<std::uint8_t>(kLengthElements, 0)
                                                    : codeLengths(lengthCounts, kLengthElements);
    const auto mainCodes = canonicalCodes(mainLengths);
    const auto lengthCodes = canonicalCodes(lengthLengths);

    BitWriter bits;
    bits.put(0, 1); // no E8 translation
    std::vector<std::uint8_t> heldMain(kMainElements, 0), heldLength(kLengthElements, 0);
    for (std::uint64_t block = 0; block < frames; block += kFramesPerBlock) {
        const std::uint64_t end = std::min(frames, block + kFramesPerBlock);
        std::uint32_t size = 0;
        for (std::uint64_t f = block; f < end; ++f)
            size += frameSize(f);
        bits.put(1, 3); // a verbatim block
        bits.put(size >> 8, 16);
        bits.put(size & 0xFF, 8);
        putLengths(bits, mainLengths, heldMain, 0, 256);
        putLengths(bits, mainLengths, heldMain, 256, kMainElements);
        putLengths(bits, lengthLengths, heldLength, 0, kLengthElements);
        for (std::uint64_t f = block; f < end; ++f) {
            for (const Symbol& s : frameSymbols(frameSize(f), f == 0, byte)) {
                bits.put(mainCodes[s.main], mainLengths[s.main]);
                if (s.length >= 0)
                    bits.put(lengthCodes[static_cast<unsigned>(s.length)], lengthLengths[static_cast<unsigned>(s.length)]);
            }
            bits.align();
        }
    }
    return bits.finish();
}

} // namespace tools
