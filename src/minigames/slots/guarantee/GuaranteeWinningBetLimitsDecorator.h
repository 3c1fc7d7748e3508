/*
 * Chooses between two sets of bet limits by whether guaranteed steps are queued. Nothing is
 * cached: each getter goes through Current, so the answers change as soon as the queue fills or
 * empties.
 */
#pragma once

#include <memory>

#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/model/Bet.h"

namespace SlotsIntegration {

// Other bet limits while guaranteed spins are queued. Not part of the game's composition.
class GuaranteeWinningBetLimitsDecorator final : public SlotsView::Bet::ILimits {
public:
    // Both limits have the same type, so swapped arguments would still compile; the normal ones
    // come first.
    GuaranteeWinningBetLimitsDecorator(std::shared_ptr<const GuaranteeWinningSteps> steps,
                                       std::shared_ptr<const SlotsView::Bet::ILimits> normalStateLimits,
                                       std::shared_ptr<const SlotsView::Bet::ILimits> activeStateLimits)
        : m_Steps(std::move(steps)),
          m_NormalStateLimits(std::move(normalStateLimits)),
          m_ActiveStateLimits(std::move(activeStateLimits)) {}

    ProjectUtils::BigNumber StartValue() const override { return Current().StartValue(); }
    ProjectUtils::BigNumber MaxValue() const override { return Current().MaxValue(); }
    ProjectUtils::BigNumber MinValue() const override { return Current().MinValue(); }
    ProjectUtils::BigNumber Step() const override { return Current().Step(); }

private:
    // Returns a reference into an object this class holds, and both limits must be non-null.
    // Values read before and after a queue change may come from different sets.
    const SlotsView::Bet::ILimits& Current() const {
        return m_Steps->HasSteps() ? *m_ActiveStateLimits : *m_NormalStateLimits;
    }

    std::shared_ptr<const GuaranteeWinningSteps> m_Steps;
    std::shared_ptr<const SlotsView::Bet::ILimits> m_NormalStateLimits;
    std::shared_ptr<const SlotsView::Bet::ILimits> m_ActiveStateLimits;
};

}  // namespace SlotsIntegration
