/*
 * Keeps the state of one item cooldown as an absolute finish time on the server clock, so
 * remaining time is derived on demand and nothing has to tick. The item name decides whether a
 * cooldown is active; time alone does not.
 */
#include "core/cooldown/Cooldown.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "util/time/IServerTime.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsCooldown {

Cooldown::Cooldown(std::shared_ptr<const ProjectUtils::IServerTime> time) : m_Time(std::move(time)) {}

bool Cooldown::IsAvailable() const {
    return m_Time != nullptr && m_Time->IsAvailable();
}

// Also true while idle if the clock is available, because the idle finish is the smallest time.
// Check IsActive first.
bool Cooldown::IsFinished() const {
    return IsAvailable() && Now() >= m_FinishTime;
}

TimeSpan Cooldown::GetRemainTime() const {
    return m_FinishTime - Now();
}

ServerDateTime Cooldown::Now() const {
    return m_Time != nullptr ? m_Time->GetCurrentTime() : MinFinishTime;
}

void Cooldown::Start(std::string itemName, std::uint32_t seconds,
                     std::optional<ProjectUtils::BigNumber> heldPayment) {
    DebugUtils::Assert::IsNotEmpty(itemName);
    m_FinishTime = Now() + std::chrono::seconds(seconds);
    m_ItemName = std::move(itemName);
    m_HeldPayment = heldPayment;
}

void Cooldown::Reset() {
    m_ItemName.clear();
    m_FinishTime = MinFinishTime;
    m_HeldPayment.reset();
}

void Cooldown::Reset(std::string itemName, ServerDateTime finishTime,
                     std::optional<ProjectUtils::BigNumber> heldPayment) {
    // Without an item the given finish time and payment are dropped too, so an idle cooldown has
    // no leftovers.
    if (itemName.empty()) {
        Reset();
        return;
    }
    m_ItemName = std::move(itemName);
    m_FinishTime = finishTime;
    m_HeldPayment = heldPayment;
}

void Cooldown::SpeedUp(TimeSpan duration) {
    if (IsActive()) {
        // The finish may land in the past: with 30 seconds left, a speed-up of 60 gives -30
        // remaining and IsFinished turns true.
        m_FinishTime -= duration;
    }
}

}  // namespace ItemsCooldown
