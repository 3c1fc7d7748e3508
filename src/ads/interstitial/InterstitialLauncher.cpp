/*
 * Joins two answers into one: whether the wrapped ad can show, and whether three waits are over
 * (since launch, since the last ad, and up to a settable end time). The ad is asked first, and the
 * state's switch skips the waits but never that question. Show goes straight to the ad, so callers
 * ask IsAvailable first.
 */
#include "ads/interstitial/InterstitialLauncher.h"

#include <chrono>
#include <utility>

namespace Ads {

namespace {

platform::TimeSpan Seconds(double seconds) {
    return std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace

InterstitialLauncher::InterstitialLauncher(di::Required<IInterstitial> interstitial,
                                           di::Required<Timer> timer, di::Required<State> state, Clock clock)
    : m_Interstitial(std::move(interstitial)),
      m_Timer(std::move(timer)),
      m_State(std::move(state)),
      m_Clock(std::move(clock)) {}

bool InterstitialLauncher::IsAvailable() const {
    return m_Interstitial->IsAvailable() && (m_State->IgnoreInterstitialCooldown || NotInCooldown());
}

bool InterstitialLauncher::NotInCooldown() const {
    // The bounds are inclusive: at 89 s after an ad this is false, at exactly 90 s true.
    return m_Timer->GetTimeSinceLaunch() >= Seconds(InterstitialStartCooldown) &&
           m_Timer->GetTimeSinceLastAd() >= Seconds(InterstitialCooldown) && m_Clock() >= m_CooldownEndTime;
}

void InterstitialLauncher::SetCooldown(platform::TimeSpan duration) {
    m_CooldownEndTime = m_Clock() + duration;
}

platform::TimeSpan InterstitialLauncher::GetCooldownDuration() const {
    const platform::DateTime now = m_Clock();
    return now < m_CooldownEndTime ? m_CooldownEndTime - now : platform::TimeSpan::zero();
}

void InterstitialLauncher::Show(std::function<void()> completionHandler) {
    m_Interstitial->Show(std::move(completionHandler));
}

}  // namespace Ads
