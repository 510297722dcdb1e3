#include "block_extents.h"

namespace velograph::model {

void BlockExtents::copy(const Samples& from, std::span<double> to)
{
    if (const double* values = from.contiguous()) {
        kernels::copyBlocks(std::span(values, to.size()), to, blocks_);
        return;
    }
    kernels::fillBlocks(to, blocks_, [&](std::size_t first, std::span<double> chunk) { from.copyRange(first, chunk); });
}

void BlockExtents::take(std::span<const double> values)
{
    blocks_.resize(kernels::blockCount(values.size()));
    kernels::scanBlocks(values, blocks_);
}

void BlockExtents::extend(std::span<const double> values, std::size_t first)
{
    const std::size_t from = first / kernels::BlockSize;
    blocks_.resize(kernels::blockCount(values.size()));
    kernels::scanBlocks(values.subspan(from * kernels::BlockSize), std::span(blocks_).subspan(from));
}

void BlockExtents::dropFront(std::size_t count)
{
    blocks_.erase(blocks_.begin(), blocks_.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace velograph::model
