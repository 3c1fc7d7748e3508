#pragma once

#include <functional>
#include <memory>

#include "platform/Clocks.h"
#include "platform/culture/Culture.h"

namespace Ads {

// The device's local date and time, the clock the ads go by (not the server's).
using Clock = std::function<platform::DateTime()>;
Clock LocalClock(std::shared_ptr<const platform::ILocalClock> clock);

// The ad clock: when the play session began and when the last interstitial and the last rewarded
// video ended. Nothing of it is saved.
class Timer {
public:
    // Year 1: the time since it is far above any rule's threshold.
    static const platform::DateTime MinDate;

    explicit Timer(Clock clock);

    platform::TimeSpan GetTimeSinceLaunch() const { return m_Time() - m_LaunchTime; }
    platform::TimeSpan GetTimeSinceLastInterstitial() const { return m_Time() - m_LastInterstitialTime; }
    platform::TimeSpan GetTimeSinceLastRewardedVideo() const { return m_Time() - m_LastRewardedVideoTime; }
    // Since the later of the two ends; on equal times the rewarded video's.
    platform::TimeSpan GetTimeSinceLastAd() const;

    void ReportLaunch() { m_LaunchTime = m_Time(); }
    void ReportInterstitial() { m_LastInterstitialTime = m_Time(); }
    void ReportRewardedVideo() { m_LastRewardedVideoTime = m_Time(); }

private:
    Clock m_Time;
    platform::DateTime m_LaunchTime;
    platform::DateTime m_LastInterstitialTime = MinDate;
    platform::DateTime m_LastRewardedVideoTime = MinDate;
};

}  // namespace Ads
