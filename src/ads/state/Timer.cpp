/*
 * Turns the local clock's calendar fields into time points and picks which of the two ad ends to
 * measure from.
 */
#include "ads/state/Timer.h"

#include <chrono>
#include <utility>

namespace Ads {

const platform::DateTime Timer::MinDate{
    std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

Clock LocalClock(std::shared_ptr<const platform::ILocalClock> clock) {
    return [clock = std::move(clock)] {
        const platform::LocalDateTime now = clock->Now();
        const std::chrono::local_days day{std::chrono::year{now.Year} / now.Month / now.Day};
        return platform::DateTime{day.time_since_epoch() + std::chrono::hours(now.Hour) +
                                  std::chrono::minutes(now.Minute) + std::chrono::seconds(now.Second)};
    };
}

// Calls m_Time for the launch time, so m_Time must stay declared before m_LaunchTime: members
// initialise in declaration order, whatever this list says.
Timer::Timer(Clock clock) : m_Time(std::move(clock)), m_LaunchTime(m_Time()) {}

platform::TimeSpan Timer::GetTimeSinceLastAd() const {
    return m_LastInterstitialTime > m_LastRewardedVideoTime ? GetTimeSinceLastInterstitial()
                                                            : GetTimeSinceLastRewardedVideo();
}

}  // namespace Ads
