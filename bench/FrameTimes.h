// Per-iteration times of a frame bench. The figure a frame is judged by is the mean over every
// frame timed, the frames in which a game day passes among them (a day's work lands in one frame
// of sixty, and a median would hide it); the median and the slowest frame stand beside it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace bench {

constexpr double FrameBudgetMs = 1000.0 / 60.0;

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    void Start() { m_Start = Clock::now(); }
    // Ends the iteration's frame and hands its time to the state (the bench uses manual time).
    void Stop(benchmark::State& state) {
        const double seconds = std::chrono::duration<double>(Clock::now() - m_Start).count();
        m_Seconds.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    template <class Frame>
    void Time(benchmark::State& state, Frame&& frame) {
        Start();
        frame();
        Stop(state);
    }

    double MeanMs() const {
        return m_Seconds.empty() ? 0.0
                                 : 1000.0 * std::accumulate(m_Seconds.begin(), m_Seconds.end(), 0.0) /
                                       static_cast<double>(m_Seconds.size());
    }

    // mean_ms and its share of a 60 Hz frame in percent, median_ms and max_ms.
    void Report(benchmark::State& state) {
        if (m_Seconds.empty()) {
            return;
        }
        const double meanMs = MeanMs();
        std::vector<double> sorted = m_Seconds;
        auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        state.counters["mean_ms"] = meanMs;
        state.counters["frame_pct"] = 100.0 * meanMs / FrameBudgetMs;
        state.counters["median_ms"] = *middle * 1000.0;
        state.counters["max_ms"] = *std::max_element(m_Seconds.begin(), m_Seconds.end()) * 1000.0;
        state.counters["frames"] = static_cast<double>(m_Seconds.size());
    }

private:
    Clock::time_point m_Start;
    std::vector<double> m_Seconds;
};

}  // namespace bench
