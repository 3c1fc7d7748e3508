/*
 * Links the live game time to its save record, converting to and from whole seconds and keeping no
 * copy of its own.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "util/time/GameTimeInfo.h"
#include "util/time/GameTimeState.h"

namespace ProjectUtils {

// The time in game survives every new life.
class GameTimeSaveHandler final : public SaveSystem::RecordHandler<GameTimeSaveHandler, GameTimeState> {
public:
    static constexpr std::string_view SaveKey = "TimeInGame";

    using Inject = di::Deps<GameTimeInfo>;

    explicit GameTimeSaveHandler(std::shared_ptr<GameTimeInfo> info);

    GameTimeState GetState() const;
    // An absent record sets the total to zero.
    void SetState(const std::optional<GameTimeState>& state);
    // Empty, so a restart leaves the total as it was.
    void Restart(const SaveSystem::RestartSettings& settings) override {}

private:
    std::shared_ptr<GameTimeInfo> m_Info;
};

}  // namespace ProjectUtils
