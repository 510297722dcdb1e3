#pragma once
// Live data, timed the same way for ours and for QCustomPlot: a shown widget, points appended to
// a long history every frame, the X range following the newest point with its width kept, and
// the frame painted before the next begins. Nothing here knows either plot.

#include "user_cases.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace velobench::live {

// The new samples of frame after frame: slices of one long signal, taken in turn.
class Feed {
public:
    explicit Feed(std::size_t chunk) : chunk_(chunk), signal_(noisySine(1 << 20, 9)) {}
    // The next `chunk` samples.
    const double* next()
    {
        if (at_ + chunk_ > signal_.size())
            at_ = 0;
        const double* p = signal_.data() + at_;
        at_ += chunk_;
        return p;
    }
    std::size_t chunk() const { return chunk_; }

private:
    std::size_t chunk_;
    std::vector<double> signal_;
    std::size_t at_ = 0;
};

// The process's resident memory, MB.
inline double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The soak: this many points in blocks of SoakBlock into a capacity of SoakCapacity, a frame
// painted every SoakFrameBlocks blocks (a source of 50,000 samples a second shown 50 times a
// second); the time per block, its share of painting included, and the memory are quoted over
// the first and the last SoakWindow blocks.
inline constexpr std::size_t SoakPoints = 100'000'000;
inline constexpr std::size_t SoakBlock = 1000;
inline constexpr std::size_t SoakCapacity = 1'000'000;
inline constexpr std::size_t SoakFrameBlocks = 100;
inline constexpr std::size_t SoakWindow = 5000;

// Runs the soak with `append` (one block) and `paint` (one frame) and reports its counters.
template <class Append, class Paint>
void soak(benchmark::State& state, Append append, Paint paint)
{
    using Clock = std::chrono::steady_clock;
    const std::size_t blocks = SoakPoints / SoakBlock;
    for (auto _ : state) {
        double startMs = 0;
        double endMs = 0;
        double startMb = 0;
        Clock::time_point t = Clock::now();
        for (std::size_t b = 0; b < blocks; ++b) {
            append();
            if ((b + 1) % SoakFrameBlocks == 0)
                paint();
            if (b + 1 == SoakWindow) {
                startMs = std::chrono::duration<double, std::milli>(Clock::now() - t).count() / double(SoakWindow);
                startMb = residentMegabytes();
            }
            if (b + SoakWindow == blocks)
                t = Clock::now();
        }
        endMs = std::chrono::duration<double, std::milli>(Clock::now() - t).count() / double(SoakWindow);
        state.counters["ms/block start"] = startMs;
        state.counters["ms/block end"] = endMs;
        state.counters["MB start"] = startMb;
        state.counters["MB end"] = residentMegabytes();
    }
}

} // namespace velobench::live
