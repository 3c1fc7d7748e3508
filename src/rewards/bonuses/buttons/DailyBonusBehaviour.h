/*
 * Ties the shared bonus button template to the daily bonus, its text formatter and its user
 * action. The class adds no state or logic of its own: what Init receives goes straight on to the
 * base.
 */
#pragma once

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/buttons/BonusButtonBehaviour.h"
#include "rewards/bonuses/timed/DailyBonus.h"
#include "rewards/bonuses/timed/DailyBonusTextFormatter.h"
#include "rewards/bonuses/timed/TimedBonusUserAction.h"

namespace TimedBonusSystem {

class DailyBonusBehaviour final
    : public BonusButtonBehaviour<DailyBonus, DailyBonusTextFormatter, DailyBonusUserAction>,
      public ProjectUtils::Injectable<DailyBonusBehaviour> {
public:
    using Inject = di::Deps<di::Optional<DailyBonusTextFormatter>, di::Optional<DailyBonusUserAction>,
                            di::Optional<DailyBonus>, di::Optional<RewardSystem::IMainTutorialGuard>>;
    // The parameters follow the Inject list in type and order, so a change to one needs the same
    // change in the other. Each is optional.
    void Init(di::Optional<DailyBonusTextFormatter> formatter, di::Optional<DailyBonusUserAction> action,
              di::Optional<DailyBonus> bonus, di::Optional<RewardSystem::IMainTutorialGuard> guard) {
        Initialize(std::move(formatter), std::move(action), std::move(bonus), std::move(guard));
    }
};

}  // namespace TimedBonusSystem
