#pragma once
// Large arrays of a curve (its values, explicit x) are read a few cache lines at a time, far
// apart, when a view finds and reduces its pixel columns: with small pages nearly every such read
// also misses the translation buffer. Where the system offers huge pages on request, the room of a
// large store is asked to be backed by them before its values are written. It is a hint: without
// huge pages, or when the request fails, the store is the same, only slower to read.

#include <cstddef>
#include <vector>

namespace velograph::model {

// Asks for huge pages under the whole huge pages inside [data, data + bytes), when the range is
// large enough for that to matter; does nothing anywhere else.
void adviseHugePages(const void* data, std::size_t bytes);

// Gives `values` room for `count` values (keeping them) in storage that was advised before its
// first write, unless it has that room already; may throw std::bad_alloc, leaving `values` as it
// was.
void reserveAdvised(std::vector<double>& values, std::size_t count);

// `count` zeros, in storage advised before they were written; may throw std::bad_alloc.
std::vector<double> advisedValues(std::size_t count);

} // namespace velograph::model
