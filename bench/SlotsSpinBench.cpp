// The slot machine's draw: a million spins through the root generator as the game composes it
// (five components asked, then the tape), and the tape's own draw. Both report the heap
// allocations per spin, which must be none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "HeapCount.h"
#include "di/Container.h"
#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/generation/PredefinedGenerator.h"
#include "minigames/slots/model/SpinController.h"
#include "util/random/IRandom.h"
#include "util/random/Random.h"
#include "util/time/IServerTime.h"

namespace {

using ProjectConfig::SlotsInstaller;

// A synchronised clock that stands still: the big win's countdown counts every spin.
class StillServerTime final : public ProjectUtils::IServerTime {
public:
    bool IsAvailable() const override { return true; }
    ProjectUtils::ServerDateTime GetCurrentTime() const override {
        return ProjectUtils::ServerDateTime(std::chrono::seconds(1'767'225'600));
    }
    std::int64_t GetCurrentTimeStamp() const override { return 1'767'225'600; }
};

// The slot machine's generators as the game installs them.
struct Machine {
    Machine() {
        Container.Bind<ProjectUtils::IRandom>().FromInstance(std::make_shared<ProjectUtils::Random>(2026));
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(std::make_shared<StillServerTime>());
        Container.Install<SlotsInstaller>();
    }
    di::Container Container;
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const auto allocations = static_cast<double>(bench::HeapAllocations.load() - before);
    state.counters["allocations/spin"] =
        benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    if (allocations > 0) {
        state.SkipWithError("a spin allocated");
    }
}

void SpinThroughRootGenerator(benchmark::State& state) {
    Machine machine;
    const auto generator = machine.Container.Resolve<SlotsView::SpinController::IGenerator>();
    const std::uint64_t before = bench::HeapAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator->Generate(3, SlotsInstaller::SymbolsCount));
    }
    ReportAllocations(state, before);
}
BENCHMARK(SpinThroughRootGenerator)->Iterations(1'000'000)->Repetitions(5)->ReportAggregatesOnly(true);

void TapeDraw(benchmark::State& state) {
    Machine machine;
    const auto tape = machine.Container.Resolve<SlotsIntegration::PredefinedGenerator>();
    const std::uint64_t before = bench::HeapAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tape->Generate(3, SlotsInstaller::SymbolsCount));
    }
    ReportAllocations(state, before);
}
BENCHMARK(TapeDraw)->Iterations(1'000'000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
