/*
 * Ties the shared bonus button template to the timed bonus, its text formatter and its user
 * action. The class is a thin shell: Init hands its dependencies to the base and keeps none of
 * them.
 */
#pragma once

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/buttons/BonusButtonBehaviour.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/bonuses/timed/TimedBonusTextFormatter.h"
#include "rewards/bonuses/timed/TimedBonusUserAction.h"

namespace TimedBonusSystem {

class TimedBonusBehaviour final
    : public BonusButtonBehaviour<TimedBonus, TimedBonusTextFormatter, TimedBonusUserAction>,
      public ProjectUtils::Injectable<TimedBonusBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TimedBonusTextFormatter>, di::Optional<TimedBonusUserAction>,
                            di::Optional<TimedBonus>, di::Optional<RewardSystem::IMainTutorialGuard>>;
    // The order and types match the Inject list above, and a new dependency has to be added to
    // both. Each is optional.
    void Init(di::Optional<TimedBonusTextFormatter> formatter, di::Optional<TimedBonusUserAction> action,
              di::Optional<TimedBonus> bonus, di::Optional<RewardSystem::IMainTutorialGuard> guard) {
        Initialize(std::move(formatter), std::move(action), std::move(bonus), std::move(guard));
    }
};

}  // namespace TimedBonusSystem
