// The publisher analytics library: events through the intake (stamping, chunking and a full queue
// that overflows) and saving and reloading a queue of 10000 messages.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/MessageSerializer.h"
#include "engine/Log.h"

namespace {

using namespace Common::BrimbleAnalytics;

class NoRunner final : public IBrimbleTaskRunner {
public:
    engine::RoutineHandle StartTask(engine::Routine) override { return {}; }
    void StopTask(const engine::RoutineHandle&) override {}
};

// The collector is away: every delivery fails at once, so the queue fills.
class AwaySender final : public IBrimbleSender {
public:
    // Answers before Send returns, handing the same message back as unsent.
    void Send(const BrimbleMessageDto& chuck, OnSent onSent) override { onSent({false, chuck}); }
    void SetOptions(float) override {}
};

class Uid final : public IUidController {
public:
    void SetUserId(std::string_view) override {}
    std::string GetDeviceId() const override { return "6f1c2a8e-0d4b-4e7a-9c3f-2b5d8e1a7c40"; }
};

class FixedLocal final : public platform::ILocalClock {
public:
    platform::LocalDateTime Now() const override { return {}; }
    std::int64_t UnixSeconds() const override { return 1'767'225'600; }
};

class FixedReal final : public platform::IRealClock {
public:
    // Two readings differ by 0.0, so an interval measured on this clock never passes.
    double Now() const override { return 10.0; }
};

// A folder of its own for each benchmark, removed with its contents at the end; declare it before
// the controller that writes into it.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lifesim-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // mutable buffer.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        Path = pattern;
    }
    ~Folder() {
        std::error_code error;
        // The error_code overload reports a failed removal without throwing, which would end the
        // program from a destructor.
        std::filesystem::remove_all(Path, error);
    }
    std::filesystem::path Path;
};

std::unique_ptr<AnalyticController> Make(const std::filesystem::path& folder, std::int32_t limit) {
    BrimbleDevice device{"1.9.3",
                         "com.kelvashor.lifesim",
                         "",
                         "Desktop",
                         "Linux",
                         "English",
                         platform::ScreenConfiguration::StandIn(),
                         std::make_shared<platform::AdvertisingIdStandIn>(),
                         std::make_shared<FixedLocal>(),
                         std::make_shared<FixedReal>()};
    return std::make_unique<AnalyticController>(std::make_shared<AwaySender>(), std::make_shared<NoRunner>(),
                                                std::make_shared<MessageSerializer>(folder),
                                                std::make_shared<Uid>(), limit, 4, device);
}

BrimbleProperties Parameters() {
    BrimbleProperties properties;
    properties.Emplace("deposit_id", std::int32_t{3});
    properties.Emplace("amount", 1250.5);
    properties.Emplace("currency", std::string("coins"));
    return properties;
}

void Quiet() {
    engine::Log::SetConsoleEnabled(false);
}

// Every fourth event makes a message; the queue of 100 is full, so each message overflows.
void BM_IntakeIntoAFullQueue(benchmark::State& state) {
    Quiet();
    Folder folder;
    auto controller = Make(folder.Path, 100);
    controller->Init();
    // 400 events make 100 messages, which reaches the limit before the timing starts.
    for (int i = 0; i < 400; ++i) {
        controller->SendEvent("bank_deposit", Parameters());
    }
    // Built once outside the loop, so making the properties is not part of the figure.
    const BrimbleProperties parameters = Parameters();
    for (auto _ : state) {
        controller->SendEvent("bank_deposit", parameters);
    }
    // Gives events per second; the cost of the message that every fourth event makes is spread
    // over all four.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntakeIntoAFullQueue);

// The game's limit: 10000 messages of four events, written to the files and read back at a start.
void BM_SaveAndReloadAQueueOf10000(benchmark::State& state) {
    Quiet();
    Folder folder;
    {
        // The inner scope destroys this controller before the timing starts, leaving only its
        // saved files.
        auto controller = Make(folder.Path, 10000);
        controller->Init();
        for (int i = 0; i < 40000; ++i) {
            controller->SendEvent("bank_deposit", Parameters());
        }
        controller->SaveOnExit();
    }
    // Times construction, loading, saving and destruction together. No events are sent here, and
    // each SaveOnExit leaves the files that the next iteration loads.
    for (auto _ : state) {
        auto controller = Make(folder.Path, 10000);
        controller->Init();
        benchmark::DoNotOptimize(controller->GetUnsentMessagesCount());
        controller->SaveOnExit();
    }
}
BENCHMARK(BM_SaveAndReloadAQueueOf10000)->Unit(benchmark::kMillisecond);

}  // namespace
