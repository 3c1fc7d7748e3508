/*
 * Passes a drawn line on to the reels, one symbol to each, and reports when they all rest. Start
 * prepares the reels from the settings, and Animate and Stop then work on the list it has tidied.
 */
#include "minigames/slots/reels/SlotsBehaviour.h"

#include <algorithm>

#include "engine/routine/Instruction.h"

namespace SlotsView {

void SlotsBehaviour::Start() {
    // Empty entries go first, because the loops here and below use the pointers unchecked.
    std::erase(Tapes, nullptr);
    const std::vector<std::uint32_t> symbols = m_Settings->GetSymbols();
    for (TapeBehaviour* tape : Tapes) {
        tape->SetSymbols(symbols);
        tape->SetMoveDirection(m_Settings->GetAnimationDirection());
        tape->SetBlurSpeedRange(m_Settings->GetBlurSpeedRange());
    }
    m_SymbolsCount = static_cast<std::uint32_t>(symbols.size());
}

void SlotsBehaviour::Animate(const SpinSymbols& symbols, std::function<void()> completionHandler) {
    for (std::size_t i = 0; i < ReelsFor(symbols); ++i) {
        Tapes[i]->Animate(symbols[i], m_Settings->GetAnimationConfig(symbols, static_cast<int>(i)));
    }
    if (completionHandler) {
        // Started after the reels are set going, or the wait could end at once. The lambda
        // captures nothing and takes its values as parameters: those are copied into the
        // coroutine, while captures would die with the temporary lambda at its first suspension.
        StartRoutine([](SlotsBehaviour* self, std::function<void()> handler) -> engine::Routine {
            co_yield engine::WaitWhile{[self] { return self->IsAnimating(); }};
            handler();
        }(this, std::move(completionHandler)));
    }
}

void SlotsBehaviour::Stop(const SpinSymbols& symbols) {
    for (std::size_t i = 0; i < ReelsFor(symbols); ++i) {
        Tapes[i]->Stop(symbols[i], m_Settings->GetForceStopDuration());
    }
}

bool SlotsBehaviour::IsAnimating() const {
    return std::any_of(Tapes.begin(), Tapes.end(), [](const TapeBehaviour* tape) { return tape->IsAnimating(); });
}

}  // namespace SlotsView
