/*
 * Counts the games played for one car and times the wait between them on server time. The attempt
 * count picks the length of the wait, so a game must be counted before StartCooldown is called.
 * GetState and Reset carry the count and the start of the wait through a save.
 */
#include "collections/cars/cards/CarMiniGame.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "util/time/StoredTime.h"
#include "values/Assert.h"

namespace GameCollection {

// The time source is copied into m_Time and then moved into m_Cooldown, which relies on m_Time
// being declared first.
CarMiniGame::CarMiniGame(std::string itemName, std::shared_ptr<const CarMiniGameSettings> settings,
                         std::shared_ptr<ProjectUtils::IServerTime> time)
    : m_ItemName(std::move(itemName)),
      m_Settings(std::move(settings)),
      m_Time(time),
      m_Cooldown(std::move(time)),
      m_WinningAttempt(m_Settings ? m_Settings->GetGuaranteeWinningAttempt(m_ItemName)
                                  : CarMiniGameSettings::NeverWinning) {
    DebugUtils::Assert::IsNotEmpty(m_ItemName);
    DebugUtils::Assert::IsNotNull(m_Settings);
}

bool CarMiniGame::IsInCooldown() const {
    if (!m_Cooldown.IsStarted()) {
        return false;
    }
    return !m_Time->IsAvailable() || m_Cooldown.GetRemainTime() > platform::TimeSpan::zero();
}

platform::TimeSpan CarMiniGame::GetCooldownDuration() const {
    return m_Settings->GetCooldownDuration(m_ItemName, m_AttemptsCount);
}

platform::TimeSpan CarMiniGame::GetRemainCooldown() const {
    if (!m_Time->IsAvailable()) {
        return std::chrono::seconds(1);
    }
    return m_Cooldown.GetRemainTime();
}

void CarMiniGame::StartCooldown() {
    if (m_Time->IsAvailable()) {
        m_Cooldown.Start(GetCooldownDuration());
    }
}

void CarMiniGame::ReduceCooldown(platform::TimeSpan duration) {
    m_Cooldown.Alter(-duration);
}

CarMiniGameState CarMiniGame::GetState() const {
    CarMiniGameState state;
    state.ItemName = m_ItemName;
    state.AttemptsCount = m_AttemptsCount;
    if (IsInCooldown()) {
        // The start is saved in whole seconds, rounded down; without a running wait the field
        // keeps its default.
        state.CooldownStartTimeStamp =
            std::chrono::floor<std::chrono::seconds>(m_Cooldown.GetStartTime().time_since_epoch()).count();
    }
    return state;
}

void CarMiniGame::Reset(const CarMiniGameState& state) {
    DebugUtils::Assert::IsTrue(state.ItemName == m_ItemName);
    if (state.ItemName != m_ItemName) {
        return;
    }
    // The count is restored first because GetCooldownDuration reads it. With a 90 second wait that
    // began 60 seconds ago, 30 seconds remain.
    m_AttemptsCount = state.AttemptsCount;
    m_Cooldown.Stop();
    if (state.CooldownStartTimeStamp > 0) {
        m_Cooldown.SetPeriod(GetCooldownDuration());
        m_Cooldown.Resume(ProjectUtils::StoredServerTime(state.CooldownStartTimeStamp));
    }
}

}  // namespace GameCollection
