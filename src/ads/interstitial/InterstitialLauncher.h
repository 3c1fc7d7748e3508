#pragma once

#include <functional>
#include <memory>

#include "ads/mediation/Ads.h"
#include "ads/state/State.h"
#include "ads/state/Timer.h"
#include "di/Required.h"
#include "platform/culture/Culture.h"

namespace Ads {

// The time rules over the decorated interstitial: none in the first 90 s of a play session, none
// within 90 s of the last ad's end, none while the extra cooldown runs.
class InterstitialLauncher {
public:
    static constexpr double InterstitialStartCooldown = 90.0;
    static constexpr double InterstitialCooldown = 90.0;

    InterstitialLauncher(di::Required<IInterstitial> interstitial, di::Required<Timer> timer,
                         di::Required<State> state, Clock clock);

    bool IsAvailable() const;
    bool NotInCooldown() const;
    // Replaces any end set before, a later one too; held in memory only.
    void SetCooldown(platform::TimeSpan duration);
    // Zero once the extra cooldown is over.
    platform::TimeSpan GetCooldownDuration() const;
    // Checks nothing itself.
    void Show(std::function<void()> completionHandler);

private:
    std::shared_ptr<IInterstitial> m_Interstitial;
    std::shared_ptr<Timer> m_Timer;
    std::shared_ptr<State> m_State;
    Clock m_Clock;
    platform::DateTime m_CooldownEndTime = Timer::MinDate;
};

}  // namespace Ads
