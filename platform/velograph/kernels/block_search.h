#pragma once
// Finding where a condition on x starts to hold, along x that never falls, through the first x
// of each block of BlockSize values (starts[b] == xs[b · BlockSize]): the search runs in that
// small index, which the caches keep, and then inside one block, instead of over the whole array,
// whose every step would be a miss.

#include "block_scan.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace velograph::kernels {

// The first of indices [i, j) that `holds` holds for, which then holds for every index after it;
// j when none.
template <class Holds>
std::size_t firstIndexWhere(std::size_t i, std::size_t j, Holds holds)
{
    while (i < j) {
        const std::size_t h = i + (j - i) / 2;
        if (holds(h))
            j = h;
        else
            i = h + 1;
    }
    return j;
}

// The same, searched from a guess g: from there in steps that double, one way or the other, and
// then by halves. A good guess costs a step or two.
template <class Holds>
std::size_t firstIndexFrom(std::size_t i, std::size_t j, std::size_t g, Holds holds)
{
    if (i >= j)
        return j;
    g = std::clamp(g, i, j - 1);
    // The answer lies in [lo, hi]: nothing before lo holds, and hi holds (or is j).
    std::size_t lo = i;
    std::size_t hi = j;
    if (holds(g)) {
        hi = g;
        for (std::size_t step = 1; hi > lo; step *= 2) {
            const std::size_t k = hi - std::min(step, hi - lo);
            if (!holds(k)) {
                lo = k + 1;
                break;
            }
            hi = k;
        }
    } else {
        lo = g + 1;
        for (std::size_t step = 1; lo < hi; step *= 2) {
            const std::size_t k = std::min(hi - 1, lo + step - 1);
            if (holds(k)) {
                hi = k;
                break;
            }
            lo = k + 1;
        }
    }
    return firstIndexWhere(lo, hi, holds);
}

// The first of indices [i, j) of `xs` whose x `reached` holds for; j when none. xs never falls,
// and `reached`, once it holds for an x, holds for every greater one. `guess` is where the answer
// likely lies. `starts` holds the first x of each block of the store that xs is the tail of, xs[0]
// being its value `origin` (blockCount(origin + xs.size()) of them): the blocks tile the store,
// and only those that begin inside xs are read. Any other size, empty included, searches xs whole.
template <class Reached>
std::size_t firstReached(std::span<const double> xs, std::span<const double> starts, std::size_t origin,
    std::size_t i, std::size_t j, std::size_t guess, Reached reached)
{
    const auto atPoint = [&](std::size_t k) { return reached(xs[k]); };
    if (starts.size() != blockCount(origin + xs.size()))
        return firstIndexWhere(i, j, atPoint);
    // The blocks that begin inside [i, j), counted in the store.
    const std::size_t b0 = (origin + i + BlockSize - 1) / BlockSize;
    const std::size_t b1 = (origin + j + BlockSize - 1) / BlockSize;
    const std::size_t b = firstIndexFrom(b0, b1, (origin + guess) / BlockSize, [&](std::size_t k) { return reached(starts[k]); });
    // The answer lies after the start of block b − 1, which is not reached, and at the latest at
    // the start of block b, which is.
    // Inside it the guess leads as well: near evenly spaced x it is a step or two from the answer.
    const std::size_t from = b > b0 ? (b - 1) * BlockSize + 1 - origin : i;
    const std::size_t to = b < b1 ? b * BlockSize - origin : j;
    return firstIndexFrom(from, to, guess, atPoint);
}

} // namespace velograph::kernels
