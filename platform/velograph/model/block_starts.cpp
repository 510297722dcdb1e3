#include "block_starts.h"

#include <algorithm>

namespace velograph::model {

void BlockStarts::assign(std::span<const double> xs)
{
    starts_.clear();
    starts_.reserve(kernels::blockCount(xs.size()));
    extend(xs);
}

void BlockStarts::extend(std::span<const double> xs)
{
    // Grown a block at a time as values are appended: the vector's own doubling keeps that cheap.
    for (std::size_t b = starts_.size(); b < kernels::blockCount(xs.size()); ++b)
        starts_.push_back(xs[b * kernels::BlockSize]);
}

void BlockStarts::dropFront(std::size_t count)
{
    starts_.erase(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(std::min(count, starts_.size())));
}

} // namespace velograph::model
