// Per-iteration times of a frame bench and their median, the figure a frame is judged by (a
// stray slow frame moves a mean, not a median).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

    // median_ms and its share of a 60 Hz frame in percent.
    void Report(benchmark::State& state) {
        if (m_Seconds.empty()) {
            return;
        }
        auto middle = m_Seconds.begin() + static_cast<std::ptrdiff_t>(m_Seconds.size() / 2);
        std::nth_element(m_Seconds.begin(), middle, m_Seconds.end());
        const double medianMs = *middle * 1000.0;
        state.counters["median_ms"] = medianMs;
        state.counters["frame_pct"] = 100.0 * medianMs / FrameBudgetMs;
    }

private:
    Clock::time_point m_Start;
    std::vector<double> m_Seconds;
};

}  // namespace bench
