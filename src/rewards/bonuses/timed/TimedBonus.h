#pragma once

#include <cstdint>
#include <memory>

#include "online/time/ServerTime.h"
#include "platform/culture/Culture.h"
#include "rewards/bonuses/timed/TimedBonusState.h"

namespace TimedBonusSystem {

// The three-hour bonus on its server timer, and how many times it was collected since the install.
class TimedBonus {
public:
    explicit TimedBonus(std::shared_ptr<ProjectUtils::ServerTimer> timer);

    TimedBonusState GetState() const;
    platform::TimeSpan GetTimer() const { return m_Timer->GetRemainTime(); }
    void Collect();
    std::uint32_t GetCounter() const { return m_Counter; }
    void ResetCounter(std::uint32_t counter) { m_Counter = counter; }
    // A fresh period from now; nothing while the clock is unknown.
    void Reset();

private:
    std::shared_ptr<ProjectUtils::ServerTimer> m_Timer;
    std::uint32_t m_Counter = 0;
};

}  // namespace TimedBonusSystem
