// The hand-over of samples from worker threads, with the workers and the taking thread running
// at once: nothing pushed is lost, duplicated or reordered, and no push arrives in pieces. Run
// under ThreadSanitizer in CI (label "threads").

#include "velograph/model/change_bus.h"
#include "velograph/model/curve_data.h"
#include "velograph/model/model_error.h"
#include "velograph/view/sample_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace velograph::view {
namespace {

// Chunk sizes that vary, from 1 to 97 points.
std::size_t chunkSize(std::size_t chunk) { return 1 + (chunk * 37) % 97; }

TEST(SampleQueueThreads, TwoWorkersPointsArriveOnceInOrderAndWhole)
{
    constexpr std::size_t PerWorker = 100000;
    SampleQueue queue(SampleQueue::Kind::Points);
    std::atomic<int> running{2};
    // Worker w's point k has y = w·1e9 + k and x = 100·(start of its push) + (size of its push).
    const auto work = [&](int w) {
        std::vector<double> x;
        std::vector<double> y;
        for (std::size_t k = 0, chunk = 0; k < PerWorker; ++chunk) {
            const std::size_t n = std::min(chunkSize(chunk), PerWorker - k);
            x.assign(n, double(100 * k + n));
            y.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                y[i] = double(w) * 1e9 + double(k + i);
            queue.push(x, y);
            k += n;
        }
        running.fetch_sub(1);
    };
    std::thread first(work, 0);
    std::thread second(work, 1);

    std::size_t next[2] = {0, 0};
    // The point of the push being read, per worker, and how many of it are still to come.
    int open = -1;
    std::size_t openLeft = 0;
    bool failed = false;
    const auto read = [&](const SampleQueue::Batch& b) {
        ASSERT_EQ(b.x.size(), b.y.size());
        for (std::size_t i = 0; i < b.y.size() && !failed; ++i) {
            const int w = b.y[i] >= 1e9 ? 1 : 0;
            const std::size_t k = std::size_t(b.y[i] - double(w) * 1e9);
            const std::size_t start = std::size_t(b.x[i]) / 100;
            const std::size_t size = std::size_t(b.x[i]) % 100;
            if (k != next[w] || (open >= 0 && open != w) || (open < 0 && k != start)) {
                ADD_FAILURE() << "worker " << w << " point " << k << " where " << next[w] << " was due (push of "
                              << size << " from " << start << ")";
                failed = true;
                return;
            }
            ++next[w];
            if (open < 0) {
                open = w;
                openLeft = size;
            }
            if (--openLeft == 0)
                open = -1;
        }
    };
    while (running.load() > 0 && !failed)
        read(queue.take());
    first.join();
    second.join();
    read(queue.take());
    EXPECT_EQ(next[0], PerWorker);
    EXPECT_EQ(next[1], PerWorker);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(SampleQueueThreads, AWorkerFeedsABoundedCurveWhileItIsRead)
{
    constexpr std::size_t Total = 300000;
    constexpr std::size_t Capacity = 5000;
    SampleQueue queue;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        std::vector<double> y;
        for (std::size_t k = 0, chunk = 0; k < Total; ++chunk) {
            const std::size_t n = std::min(chunkSize(chunk), Total - k);
            y.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                y[i] = double(k + i);
            queue.push(y);
            k += n;
        }
        done.store(true);
    });

    model::CurveData data(std::make_shared<model::ChangeBus>(), 0, 0);
    data.setData(0, 1, model::SpanSamples(std::span<const double>()));
    data.setCapacity(Capacity);
    const auto takeAll = [&] {
        const SampleQueue::Batch b = queue.take();
        data.append(model::SpanSamples(b.y));
    };
    while (!done.load()) {
        takeAll();
        // Each point's y is its index in the stream, which uniform x counts too.
        const std::size_t n = data.pointCount();
        if (n > 0) {
            ASSERT_EQ(data.y(0), data.x(0));
            ASSERT_EQ(data.y(n - 1), data.x(n - 1));
        }
    }
    worker.join();
    takeAll();
    ASSERT_EQ(data.pointCount(), Capacity);
    for (std::size_t i = 0; i < Capacity; ++i)
        ASSERT_EQ(data.y(i), double(Total - Capacity + i)) << i;
    EXPECT_EQ(data.x0(), double(Total - Capacity));
}

TEST(SampleQueue, RefusesTheWrongKindAndUnequalSizesAddingNothing)
{
    SampleQueue values;
    SampleQueue points(SampleQueue::Kind::Points);
    const std::vector<double> two{1, 2};
    const std::vector<double> one{1};
    EXPECT_THROW(values.push(two, two), model::ModelError);
    EXPECT_THROW(points.push(two), model::ModelError);
    EXPECT_THROW(points.push(two, one), model::ModelError);
    EXPECT_EQ(values.pending(), 0u);
    EXPECT_EQ(points.pending(), 0u);
    EXPECT_TRUE(points.take().x.empty());
}

} // namespace
} // namespace velograph::view
