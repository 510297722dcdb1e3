#pragma once
// A source of numbers that the model copies into its own storage. The object model offers the
// caller's array through it, already checked, so that no intermediate copy is made.

#include "velograph/export.h"

#include <cstddef>
#include <span>

namespace velograph::model {

class VELOGRAPH_EXPORT Samples {
public:
    virtual ~Samples() = default;

    virtual std::size_t size() const = 0;
    // Writes values first, first + 1, ... into out (first + out.size() <= size()).
    virtual void copyRange(std::size_t first, std::span<double> out) const = 0;
    // Writes the first out.size() values (out.size() <= size()) into out.
    void copyTo(std::span<double> out) const { copyRange(0, out); }
    // The values as doubles side by side in memory, when they are; else null.
    virtual const double* contiguous() const { return nullptr; }
};

// Samples over doubles the caller owns.
class VELOGRAPH_EXPORT SpanSamples final : public Samples {
public:
    explicit SpanSamples(std::span<const double> values) : values_(values) {}

    std::size_t size() const override { return values_.size(); }
    void copyRange(std::size_t first, std::span<double> out) const override;
    const double* contiguous() const override { return values_.data(); }

private:
    std::span<const double> values_;
};

} // namespace velograph::model
