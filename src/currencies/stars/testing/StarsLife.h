#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/life/testing/CoreLife.h"
#include "currencies/stars/IStarsObserver.h"
#include "currencies/stars/MetaInstaller.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/stars/StarsDispatcher.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "currencies/stars/StarsStateInfo.h"
#include "engine/Log.h"
#include "frame/save/RestartSettings.h"

namespace MetaIntegration::Testing {

// What an observer heard, and the balance it saw while it heard it.
struct HeardGrant {
    std::string Action;
    std::uint32_t Value = 0;
    std::uint32_t BalanceSeen = 0;

    friend bool operator==(const HeardGrant&, const HeardGrant&) = default;
};

class RecordingStarsObserver final : public IStarsObserver {
public:
    using Inject = di::Deps<StarsBalance>;

    explicit RecordingStarsObserver(std::shared_ptr<const StarsBalance> balance)
        : m_Balance(std::move(balance)) {}
    void OnStars(std::string_view action, std::uint32_t value) override {
        Heard.push_back({std::string(action), value, m_Balance->Value()});
    }

    std::vector<HeardGrant> Heard;

private:
    std::shared_ptr<const StarsBalance> m_Balance;
};

// Counts the screen updates posted.
class UpdatePostCounter final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// The life core on the built-in tables with the stars installed as the root list does, a
// recording observer bound as the container's observers are, and a first life begun.
class StarsLife {
public:
    StarsLife()
        : Life(std::make_shared<platform::testing::FakeLocalClock>(),
               std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)), {},
               [](di::Container& container) {
                   container.Install<MetaInstaller>();
                   container.Bind<IStarsObserver>().To<RecordingStarsObserver>().AsSingle();
               }) {
        engine::Log::SetConsoleEnabled(false);
        Balance = Life.Container.Resolve<StarsBalance>();
        Info = Life.Container.Resolve<StarsItemsInfo>();
        Observer = std::static_pointer_cast<RecordingStarsObserver>(Life.Container.Resolve<IStarsObserver>());
        Life.Container.Resolve<StarsDispatcher>();
        StateInfo = Life.Container.Instantiate<StarsStateInfo>();
        Life.StartNewLife("Alex", "Model1");
    }
    ~StarsLife() { engine::Log::SetConsoleEnabled(true); }

    // A new life with these flags, every handler restarted in binding order.
    void Restart(bool hardMode, bool bankrupt) {
        SaveSystem::RestartSettings settings;
        settings.GameNumber = Life.State->GamesCount + 1;
        settings.HardMode = hardMode;
        settings.Bankrupt = bankrupt;
        for (const auto& handler : Life.Handlers) {
            handler->Restart(settings);
        }
        for (const auto& handler : Life.PostHandlers) {
            handler->OnRestarted();
        }
    }

    void Take(const std::string& job) { Life.Names->Activate(job); }

    GameCore::Testing::CoreLife Life;
    std::shared_ptr<StarsBalance> Balance;
    std::shared_ptr<StarsItemsInfo> Info;
    std::shared_ptr<RecordingStarsObserver> Observer;
    std::shared_ptr<StarsStateInfo> StateInfo;
};

}  // namespace MetaIntegration::Testing
