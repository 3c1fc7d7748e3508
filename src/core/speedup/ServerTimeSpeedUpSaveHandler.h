#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/speedup/ServerTimeSpeedUpState.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/SpeedUpServerTimer.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameView {

// Keeps the speed under "SpeedUp". Only a timed pause still running on a synchronised server clock
// comes back from a load; a new life runs at Normal.
class ServerTimeSpeedUpSaveHandler final
    : public SaveSystem::RecordHandler<ServerTimeSpeedUpSaveHandler, ServerTimeSpeedUpState> {
public:
    static constexpr std::string_view SaveKey = "SpeedUp";
    // The end of the year 9999: a later stamp is damage, not a fire time.
    static constexpr std::int64_t MaxTimeStamp = 253'402'300'799;

    using Inject = di::Deps<SpeedUpManager, SpeedUpServerTimer>;

    ServerTimeSpeedUpSaveHandler(std::shared_ptr<SpeedUpManager> manager,
                                 std::shared_ptr<SpeedUpServerTimer> timer);

    ServerTimeSpeedUpState GetState() const;
    void SetState(const std::optional<ServerTimeSpeedUpState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<SpeedUpManager> m_Manager;
    std::shared_ptr<SpeedUpServerTimer> m_Timer;
};

}  // namespace GameView
