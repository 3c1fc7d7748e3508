#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "frame/session/ISessionHandler.h"
#include "frame/session/IUserPropsSource.h"
#include "platform/Clocks.h"
#include "values/Duration.h"

namespace ProjectUtils {

// The time the player has spent in the game over all sessions and lives, on the device clock.
class GameTimeInfo final : public ISessionHandler {
public:
    using Inject = di::Deps<platform::ILocalClock>;

    explicit GameTimeInfo(std::shared_ptr<platform::ILocalClock> localClock);

    // The finished sessions plus the running one. The device clock may be set back during a
    // session: the total then shrinks with it, but never below nothing.
    TimeSpan GetTotalTimeInGame() const;
    void Reset(TimeSpan totalTime);

    void OnResumeSession(SessionStatus status) override;
    void OnPauseSession() override;

private:
    std::shared_ptr<platform::ILocalClock> m_LocalClock;
    TimeSpan m_TotalTime{};
    // Device clock, Unix seconds.
    std::optional<std::int64_t> m_SessionStartTime;
};

struct GameTimeState {
    std::uint64_t TotalTimeInSeconds = 0;
};

SAVE_RECORD(GameTimeState, TotalTimeInSeconds)

// The time in game survives every new life.
class GameTimeSaveHandler final : public SaveSystem::RecordHandler<GameTimeSaveHandler, GameTimeState> {
public:
    static constexpr std::string_view SaveKey = "TimeInGame";

    using Inject = di::Deps<GameTimeInfo>;

    explicit GameTimeSaveHandler(std::shared_ptr<GameTimeInfo> info);

    GameTimeState GetState() const;
    void SetState(const std::optional<GameTimeState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override {}

private:
    std::shared_ptr<GameTimeInfo> m_Info;
};

// The user property "total_time_spend": whole minutes in game.
class GameTimeReporter final : public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view TotalTimeSpendProperty = "total_time_spend";

    using Inject = di::Deps<GameTimeInfo>;

    explicit GameTimeReporter(std::shared_ptr<GameTimeInfo> info);

    void Reset() override;
    bool WasChanged() override;
    void MarkAsReported() override;
    void GetUserProps(Statistics::UserProps& props) override;

private:
    std::uint64_t CurrentMinutes() const;

    std::shared_ptr<GameTimeInfo> m_Info;
    std::uint64_t m_ReportedValue = 0;
};

}  // namespace ProjectUtils
