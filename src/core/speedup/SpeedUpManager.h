#pragma once

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "di/Deps.h"
#include "engine/routine/Routine.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"

namespace GameView {

// The player's choice of speed: a timed speed ends by itself through a task on the worker that
// watches its timer; a permanent one lasts until the next choice.
class SpeedUpManager {
public:
    static constexpr const char* TaskName = "SpeedUpEffectTimer";

    using Inject =
        di::Deps<ProjectUtils::Worker, SpeedUpEffectTimer, GameSpeedSwitcher, ProjectUtils::UpdateDispatcher>;

    SpeedUpManager(std::shared_ptr<ProjectUtils::Worker> worker,
                   std::shared_ptr<SpeedUpEffectTimer> effectTimer,
                   std::shared_ptr<GameSpeedSwitcher> speedSwitcher,
                   std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    GameSpeed GetCurrentSpeed() const { return m_SpeedSwitcher->GetCurrentSpeed(); }
    bool IsSpeedAvailable(GameSpeed speed) const { return m_EffectTimer->IsAvailable(speed); }
    // Does nothing while the speed's timer cannot run (a pause without the server clock). Choosing
    // a timed speed again starts its time anew.
    void SetSpeed(GameSpeed speed);
    void SetSpeedPermanently(GameSpeed speed);
    // After a load: only a timed speed whose timer still runs is kept; anything else is Normal.
    // Posts no update.
    void OnLoaded(GameSpeed speed);

private:
    void StartResetTask();
    static engine::Routine ResetWhenTimeIsUp(
        std::shared_ptr<SpeedUpEffectTimer> effectTimer, std::shared_ptr<GameSpeedSwitcher> speedSwitcher,
        std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    std::shared_ptr<ProjectUtils::Worker> m_Worker;
    std::shared_ptr<SpeedUpEffectTimer> m_EffectTimer;
    std::shared_ptr<GameSpeedSwitcher> m_SpeedSwitcher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameView
