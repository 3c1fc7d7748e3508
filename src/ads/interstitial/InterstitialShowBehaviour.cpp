/*
 * Shows an interstitial at once, after a wait or on disable, with Show as the one gate to the
 * launcher, so a missing launcher means nothing happens.
 */
#include "ads/interstitial/InterstitialShowBehaviour.h"

#include "engine/routine/Instruction.h"

namespace Ads {

void InterstitialShowBehaviour::Show() {
    if (m_Interstitial && m_Interstitial->IsAvailable()) {
        m_Interstitial->Show({});
    }
}

void InterstitialShowBehaviour::WaitAndShow(float durationInSeconds) {
    if (m_Interstitial && m_Interstitial->IsAvailable()) {
        StartRoutine(WaitThenShow(durationInSeconds));
    }
}

engine::Routine InterstitialShowBehaviour::WaitThenShow(float durationInSeconds) {
    co_yield engine::WaitForSeconds{durationInSeconds};
    Show();
}

void InterstitialShowBehaviour::OnDisable() {
    if (m_ShowOnClose) {
        // Cleared before the check in Show, so the request is spent even when no ad is available.
        m_ShowOnClose = false;
        Show();
    }
}

}  // namespace Ads
