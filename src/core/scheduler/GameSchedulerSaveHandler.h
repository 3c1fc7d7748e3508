#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/GameSchedulerState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps the months of the game timers under "CoreGameTimers"; the owners start their timers
// again after the load. Every new life, a bankruptcy too, drops all timers.
class GameSchedulerSaveHandler final
    : public SaveSystem::RecordHandler<GameSchedulerSaveHandler, GameSchedulerState> {
public:
    static constexpr std::string_view SaveKey = "CoreGameTimers";

    using Inject = di::Deps<GameScheduler>;

    explicit GameSchedulerSaveHandler(std::shared_ptr<GameScheduler> scheduler);

    GameSchedulerState GetState() const { return m_Scheduler->GetState(); }
    void SetState(const std::optional<GameSchedulerState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<GameScheduler> m_Scheduler;
};

}  // namespace GameCore
