#pragma once

#include <memory>
#include <string_view>

#include "core/scheduler/GameScheduler.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

// Keeps the months of the game timers under "CoreGameTimers"; the owners start their timers
// again after the load. Every new life, a bankruptcy too, drops all timers.
class GameSchedulerSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "CoreGameTimers";

    using Inject = di::Deps<GameScheduler>;

    explicit GameSchedulerSaveHandler(std::shared_ptr<GameScheduler> scheduler);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<GameScheduler> m_Scheduler;
};

}  // namespace GameCore
