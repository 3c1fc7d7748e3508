#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collections/cars/cards/CarMiniGameSettings.h"
#include "collections/cars/cards/CarMiniGameState.h"
#include "online/time/ServerTime.h"
#include "util/time/IServerTime.h"

namespace GameCollection {

// The cards game played for one car: its attempts and its wait on server time. Without server
// time a started wait counts as running and no new one starts.
class CarMiniGame {
public:
    CarMiniGame(std::string itemName, std::shared_ptr<const CarMiniGameSettings> settings,
                std::shared_ptr<ProjectUtils::IServerTime> time);

    const std::string& ItemName() const { return m_ItemName; }
    std::uint32_t AttemptsCount() const { return m_AttemptsCount; }

    bool IsNextGameWinning() const { return m_AttemptsCount >= m_WinningAttempt; }
    void ReportNewGame() { ++m_AttemptsCount; }
    bool IsInCooldown() const;
    platform::TimeSpan GetCooldownDuration() const;
    // One second while server time is not available.
    platform::TimeSpan GetRemainCooldown() const;
    void StartCooldown();
    void ReduceCooldown(platform::TimeSpan duration);

    CarMiniGameState GetState() const;
    // A record of another car is left out.
    void Reset(const CarMiniGameState& state);

private:
    std::string m_ItemName;
    std::shared_ptr<const CarMiniGameSettings> m_Settings;
    std::shared_ptr<ProjectUtils::IServerTime> m_Time;
    ProjectUtils::ServerTimer m_Cooldown;
    std::uint32_t m_WinningAttempt;
    std::uint32_t m_AttemptsCount = 0;
};

}  // namespace GameCollection
