#pragma once
/// @file
/// Samples handed from worker threads to a curve drawn on the interface thread.
///
/// A worker that measures calls push() as its samples come. The interface thread, on its own
/// time (the plot's tick, a timer, or a queued signal the worker emits), hands the queue to
/// CurveHandle::append, which takes everything pushed so far and appends it to the curve.
///
/// Both sides hold the queue's lock only to copy: push for the copy of its own new samples, the
/// interface thread for the swap of two buffers. A worker therefore never waits on painting, and
/// the interface thread never waits on a worker for longer than the copy of the samples it pushes.
/// Samples arrive in the order they were pushed, each once, and a push arrives whole. Pushed
/// samples wait in the queue until taken: a queue nobody takes from grows.

#include "velograph/export.h"

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace velograph::view {

/// A queue of samples that worker threads push and the interface thread takes (see the file).
class VELOGRAPH_EXPORT SampleQueue {
public:
    /// What the pushed samples hold.
    enum class Kind {
        Values,  ///< y alone; x follows the curve's step (the default)
        Points,  ///< x and y of each point
    };
    /// An empty queue of samples of `kind`.
    explicit SampleQueue(Kind kind = Kind::Values) : kind_(kind) {}
    /// @{
    /// Not copied: the threads share the one queue.
    SampleQueue(const SampleQueue&) = delete;
    SampleQueue& operator=(const SampleQueue&) = delete;
    /// @}

    /// What it holds, as made.
    Kind kind() const { return kind_; }
    /// Any thread: adds new values (Values queue) or points (Points queue, x and y of one size);
    /// the wrong kind or unequal sizes throw velograph::model::ModelError and add nothing.
    /// @{
    void push(std::span<const double> y);
    void push(std::span<const double> x, std::span<const double> y);
    /// @}
    /// Any thread: how many points wait.
    std::size_t pending() const;

    /// What take() hands over: x is empty for a Values queue.
    struct Batch {
        std::span<const double> x;  ///< x of each point, as many as y; empty for a Values queue
        std::span<const double> y;  ///< the values, in the order pushed
    };
    /// The taking thread (one at a time): everything pushed since the last take, in order. The
    /// spans stay valid until the next take.
    Batch take();

private:
    const Kind kind_;
    mutable std::mutex mutex_;
    // Pushed and not yet taken, under mutex_.
    std::vector<double> x_;
    std::vector<double> y_;
    // The last batch taken, the taking thread's alone; swapped with the pushed ones, so that the
    // two pairs of buffers keep their storage and a steady stream allocates nothing.
    std::vector<double> takenX_;
    std::vector<double> takenY_;
};

} // namespace velograph::view
