/*
 * Ties the shared bonus button template to the extra bonus, its text formatter and its user
 * action. How the button behaves is decided in the base; this class supplies the types and passes
 * on the dependencies.
 */
#pragma once

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/buttons/BonusButtonBehaviour.h"
#include "rewards/bonuses/extra/ExtraBonus.h"
#include "rewards/bonuses/extra/ExtraBonusTextFormatter.h"
#include "rewards/bonuses/extra/ExtraBonusUserAction.h"

namespace ExtraBonusSystem {

class ExtraBonusBehaviour final
    : public BonusButtonBehaviour<ExtraBonus, ExtraBonusTextFormatter, ExtraBonusUserAction>,
      public ProjectUtils::Injectable<ExtraBonusBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ExtraBonusTextFormatter>, di::Optional<ExtraBonusUserAction>,
                            di::Optional<ExtraBonus>, di::Optional<RewardSystem::IMainTutorialGuard>>;
    // Keep the parameters in step with the Inject list, which names the same four types in the
    // same order. Each is optional.
    void Init(di::Optional<ExtraBonusTextFormatter> formatter, di::Optional<ExtraBonusUserAction> action,
              di::Optional<ExtraBonus> bonus, di::Optional<RewardSystem::IMainTutorialGuard> guard) {
        Initialize(std::move(formatter), std::move(action), std::move(bonus), std::move(guard));
    }
};

}  // namespace ExtraBonusSystem
