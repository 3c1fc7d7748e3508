/*
 * Turns presses into one spin at a time: while the controller is idle a press starts a spin, and
 * while the reels still move a press stops them early, once. The controller gives the symbols
 * before the reels move, so an early stop lands on the same result. The end of the animation
 * closes the spin and tells listeners.
 */
#include "minigames/slots/screen/SpinBehaviour.h"

namespace SlotsView {

void SpinBehaviour::Activate() {
    if (!m_Controller || !Slots) {
        return;
    }
    if (!m_Controller->IsRunning()) {
        Spin();
    } else if (Slots->IsAnimating() && !m_ForceStopped) {
        Stop();
    }
}

void SpinBehaviour::Spin() {
    m_ForceStopped = false;
    UpdatePanels(false);
    const std::optional<SpinSymbols> symbols = StartSpinning();
    if (!symbols) {
        return;
    }
    // The start event follows only a spin that got symbols; an unavailable controller leaves just
    // the bet panel showing.
    Slots->Animate(*symbols, [this] { FinishSpinning(); });
    OnStartSpin.Invoke();
}

void SpinBehaviour::Stop() {
    m_ForceStopped = true;
    if (const auto& symbols = m_Controller->Symbols()) {
        Slots->Stop(*symbols);
    }
}

std::optional<SpinSymbols> SpinBehaviour::StartSpinning() {
    if (!m_Controller->IsAvailable()) {
        return std::nullopt;
    }
    return m_Controller->DoStart(Slots->GetSlotsCount(), Slots->GetSymbolsCount());
}

void SpinBehaviour::FinishSpinning() {
    // Read before DoFinish, so panels and listeners get the result of the spin now ending.
    const bool isWinning = m_Controller->IsWinning();
    if (isWinning) {
        UpdatePanels(true);
    }
    if (m_Controller->IsRunning()) {
        m_Controller->DoFinish();
    }
    OnFinishSpin.Invoke(isWinning);
}

void SpinBehaviour::UpdatePanels(bool isWinning) {
    if (BetPanel && BetPanel->IsActiveSelf() == isWinning) {
        BetPanel->SetActive(!isWinning);
    }
    if (WinPanel && WinPanel->IsActiveSelf() != isWinning) {
        WinPanel->SetActive(isWinning);
    }
}

void SpinBehaviour::OnEnable() {
    UpdatePanels(false);
    if (m_Bet) {
        m_Bet->ResetBet();
    }
}

void SpinBehaviour::OnDisable() {
    if (m_Controller && m_Controller->IsRunning()) {
        m_Controller->Cancel();
        // A spin cut off by disabling still ends for listeners, as not won.
        OnFinishSpin.Invoke(false);
    }
}

}  // namespace SlotsView
