#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float Angle = 0.0f;

protected:
    void Update(float deltaTime) override {
        Angle += deltaTime * 90.0f;
        GetRectTransform().SetLocalRotation(Angle);
    }
};

// A component that only reacts to its lifecycle, as most of a screen's are.
class Label : public engine::Behaviour {
public:
    int Enables = 0;

protected:
    void OnEnable() override { ++Enables; }
};

// 2,000 active objects in rows of 20 under 100 panels; one in `updatingEvery` has an updating
// component, the others a component that never updates.
void BuildTree(engine::Engine& engine, int updatingEvery = 1) {
    engine::GameObject* canvas = engine.GetScenes().GetActiveScene().CreateObject("Canvas");
    int index = 0;
    for (int panel = 0; panel < 100; ++panel) {
        engine::GameObject* row = canvas->CreateChild("Row");
        for (int item = 0; item < 20; ++item) {
            engine::GameObject* object = row->CreateChild("Item");
            if (index++ % updatingEvery == 0) {
                object->AddComponent<Spinner>();
            } else {
                object->AddComponent<Label>();
            }
        }
    }
}

engine::Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_yield engine::NextFrame{};
    }
}

engine::Routine Timer(int& steps) {
    for (;;) {
        co_yield engine::WaitForSeconds{0.05f};
        ++steps;
    }
}

void BM_FrameTick(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    BuildTree(engine);
    int steps = 0;
    const int routines = static_cast<int>(state.range(0));
    for (int i = 0; i < routines; ++i) {
        engine.StartRoutine(i % 2 == 0 ? Forever(steps) : Timer(steps));
    }
    engine.Tick(1.0f / 60.0f);  // every Start out of the way
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * 2000);
}

BENCHMARK(BM_FrameTick)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same 2,000 objects of which a tenth update: the frame should cost what updates, not what exists.
void BM_FrameTickTenthUpdates(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    BuildTree(engine, 10);
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}

BENCHMARK(BM_FrameTickTenthUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
