/*
 * Turns the live speed and the server timer's fire time into a save record and back. On a load the
 * fire time is restored first, and the manager then decides from the timer whether the saved speed
 * may continue.
 */
#include "core/speedup/ServerTimeSpeedUpSaveHandler.h"

#include <chrono>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedNames.h"
#include "core/speedup/ServerTimeSpeedUpState.h"
#include "engine/Log.h"
#include "values/Assert.h"

namespace GameView {

ServerTimeSpeedUpSaveHandler::ServerTimeSpeedUpSaveHandler(std::shared_ptr<SpeedUpManager> manager,
                                                           std::shared_ptr<SpeedUpServerTimer> timer)
    : m_Manager(std::move(manager)), m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Manager);
    DebugUtils::Assert::IsNotNull(m_Timer);
}

ServerTimeSpeedUpState ServerTimeSpeedUpSaveHandler::GetState() const {
    ServerTimeSpeedUpState state;
    state.Speed = GameSpeedNames::ToString(m_Manager->GetCurrentSpeed());
    if (const auto& fireTime = m_Timer->GetFireTime()) {
        // Rounded down to whole seconds, so a restored pause may end a fraction of a second early.
        state.FinishTimeStamp =
            std::chrono::floor<std::chrono::seconds>(fireTime->time_since_epoch()).count();
    }
    return state;
}

void ServerTimeSpeedUpSaveHandler::SetState(const std::optional<ServerTimeSpeedUpState>& stored) {
    const ServerTimeSpeedUpState state = stored.value_or(ServerTimeSpeedUpState{});
    // A fire time from before the load must not outlive a record that holds none.
    m_Timer->Stop();
    if (state.FinishTimeStamp > MaxTimeStamp) {
        // Would not fit the clock's ticks; the pause is dropped rather than read as garbage.
        engine::Log::Warning(
            "[ServerTimeSpeedUpSaveHandler] the saved fire time is out of range, no pause is restored");
    } else if (state.FinishTimeStamp > 0) {
        m_Timer->Start(ProjectUtils::ServerDateTime(std::chrono::seconds(state.FinishTimeStamp)));
    }
    // OnLoaded reads the timer, so it comes last; called before the Start above, it would find
    // nothing running and fall back to Normal.
    m_Manager->OnLoaded(GameSpeedNames::Parse(state.Speed));
}

void ServerTimeSpeedUpSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Manager->SetSpeedPermanently(GameSpeed::Normal);
}

}  // namespace GameView
