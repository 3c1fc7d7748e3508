/*
 * Ties the shared bonus button template to the special bonus, its text formatter and its user
 * action. Nothing is kept here: the four dependencies pass through Init into the base, which holds
 * the behaviour of the button.
 */
#pragma once

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/buttons/BonusButtonBehaviour.h"
#include "rewards/bonuses/special/SpecialBonus.h"
#include "rewards/bonuses/special/SpecialBonusTextFormatter.h"
#include "rewards/bonuses/special/SpecialBonusUserAction.h"

namespace SpecialBonusSystem {

class SpecialBonusBehaviour final
    : public BonusButtonBehaviour<SpecialBonus, SpecialBonusTextFormatter, SpecialBonusUserAction>,
      public ProjectUtils::Injectable<SpecialBonusBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SpecialBonusTextFormatter>, di::Optional<SpecialBonusUserAction>,
                            di::Optional<SpecialBonus>, di::Optional<RewardSystem::IMainTutorialGuard>>;
    // Inject lists these four types in this order, so the two must be edited together. Each is
    // optional.
    void Init(di::Optional<SpecialBonusTextFormatter> formatter, di::Optional<SpecialBonusUserAction> action,
              di::Optional<SpecialBonus> bonus, di::Optional<RewardSystem::IMainTutorialGuard> guard) {
        Initialize(std::move(formatter), std::move(action), std::move(bonus), std::move(guard));
    }
};

}  // namespace SpecialBonusSystem
