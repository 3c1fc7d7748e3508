// Opening the store window at its income section from the main view, as the navigator does: the
// store layer shown, the old page filled and focused on its header, and the frame that draws it.
// Each iteration starts from the main view; the layer and its rows stay from the first opening, as
// the game keeps them. The figure is the median of the timed openings.

#include <benchmark/benchmark.h>

#include <string>

#include "HostFrame.h"
#include "shell/navigation/StoreGameLocation.h"
#include "shell/scene/layers/LayersManager.h"

namespace {

void BM_OpenStoreAtIncome(benchmark::State& state) {
    bench::FramedGame game(bench::BenchSave::NewLife);
    if (const std::string error = game.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto layers = game.Project().Resolve<GameView::LayersManager>();
    const GameView::StoreGameLocation income(GameView::StoreSection::IncomeX2);
    for (auto _ : state) {
        state.PauseTiming();
        layers->OpenMainLocation();
        game.Host->Run(30);
        state.ResumeTiming();
        layers->OpenLocation(income);
        game.Host->Run();
    }
    if (layers->GetCurrentLayer() != GameView::GameLayer::Store) {
        state.SkipWithError("the store did not open");
    }
}
BENCHMARK(BM_OpenStoreAtIncome)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
