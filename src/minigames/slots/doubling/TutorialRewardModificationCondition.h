/*
 * Withholds the reward offer for as long as the slots tutorial reports itself active.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/doubling/IRewardModificationCondition.h"
#include "minigames/slots/statistics/SlotsTutorialController.h"

namespace SlotsIntegration {

// Not while the slot tutorial runs.
class TutorialRewardModificationCondition final : public IRewardModificationCondition {
public:
    using Inject = di::Deps<SlotsTutorialController>;
    explicit TutorialRewardModificationCondition(di::Required<const SlotsTutorialController> tutorial)
        : m_Tutorial(std::move(tutorial)) {}

    // Neither the bet nor the reward matters. The tutorial is asked anew on each call, so the
    // answer changes as soon as its state does.
    bool IsModificationAvailable(ProjectUtils::BigNumber, const SlotsView::CoinsReward&) const override {
        return !m_Tutorial->IsActive();
    }

private:
    std::shared_ptr<const SlotsTutorialController> m_Tutorial;
};

}  // namespace SlotsIntegration
