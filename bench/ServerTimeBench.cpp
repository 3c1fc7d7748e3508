// Screens ask the server clock whether it is available many times a frame: each call reads the
// operating system's boot clock and wall clock, and must allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "HeapCount.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"
#include "platform/Clocks.h"

namespace {

// The clock as the game builds it, on the system's clocks; synchronised or not.
void IsAvailable(benchmark::State& state) {
    auto wall = std::make_shared<platform::SystemLocalClock>();
    auto clock = std::make_shared<TimeUtils::ServerSynchronizedClock>(
        wall, TimeUtils::BootInfo(std::make_shared<platform::SystemBootClock>(), wall));
    if (state.range(0) != 0) {
        clock->Sync(wall->UnixSeconds() + 30);
    }
    const std::shared_ptr<ProjectUtils::IServerTime> time =
        std::make_shared<ProjectUtils::ServerTime>(clock, std::make_shared<ProjectUtils::ServerTimeTuner>());
    const std::uint64_t before = bench::HeapAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(time->IsAvailable());
    }
    const auto allocations = static_cast<double>(bench::HeapAllocations.load() - before);
    state.counters["allocations/call"] =
        benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    if (allocations > 0) {
        state.SkipWithError("IsAvailable allocated");
    }
}
BENCHMARK(IsAvailable)->ArgName("synced")->Arg(0)->Arg(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
