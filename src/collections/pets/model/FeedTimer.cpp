/*
 * Answers how much of a feeding is left and how long ago it began, from one optional start time
 * and the server clock. Nothing counts down: a query reads the clock afresh, so a feeding runs out
 * by itself.
 */
#include "collections/pets/model/FeedTimer.h"

#include <chrono>
#include <utility>

#include "util/time/StoredTime.h"
#include "values/Assert.h"

namespace PetsSystem {

FeedTimer::FeedTimer(std::shared_ptr<const ProjectUtils::IServerTime> time, platform::TimeSpan duration)
    : m_Time(std::move(time)), m_Duration(duration) {
    DebugUtils::Assert::IsNotNull(m_Time);
    DebugUtils::Assert::IsTrue(m_Duration > platform::TimeSpan::zero());
}

platform::TimeSpan FeedTimer::GetActivationRemainTime() const {
    if (!m_ActivationTime) {
        return platform::TimeSpan::zero();
    }
    // Fed at 10:00 for 12 hours and asked at 15:00, 7 hours remain; from 22:00 on the result is
    // zero.
    const platform::TimeSpan remain = (*m_ActivationTime + m_Duration) - m_Time->GetCurrentTime();
    return remain > platform::TimeSpan::zero() ? remain : platform::TimeSpan::zero();
}

platform::TimeSpan FeedTimer::GetTimeSinceActivation() const {
    if (!m_ActivationTime) {
        return platform::TimeSpan::zero();
    }
    // Negative when the stored start is ahead of the clock; the next line turns that into zero.
    const platform::TimeSpan since = m_Time->GetCurrentTime() - *m_ActivationTime;
    return since > platform::TimeSpan::zero() ? since : platform::TimeSpan::zero();
}

ProjectUtils::ServerDateTime FeedTimer::GetActivationTime() const {
    return m_ActivationTime.value_or(ProjectUtils::StoredServerTime(ProjectUtils::EarliestStoredTimeStamp));
}

}  // namespace PetsSystem
