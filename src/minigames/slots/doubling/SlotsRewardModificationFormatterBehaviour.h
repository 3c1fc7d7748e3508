/*
 * Supplies an amount formatter with the coins of the reward that the modification manager
 * currently holds. It only reads the manager; paying is left to others.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/doubling/RewardModificationManager.h"
#include "util/views/AmountFormatterBehaviour.h"

namespace SlotsIntegration {

// The coins of the held reward, zero without one.
class SlotsRewardModificationFormatterBehaviour final
    : public ProjectUtils::AmountFormatterBehaviour,
      public ProjectUtils::Injectable<SlotsRewardModificationFormatterBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<RewardModificationManager>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<RewardModificationManager> manager) {
        // The base keeps the context and localization; the manager alone is stored here.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Manager = std::move(manager);
    }

protected:
    ProjectUtils::BigNumber GetValue() const override {
        // A missing manager and an empty one both give zero, so Reward() is dereferenced only
        // while it is set.
        return m_Manager && m_Manager->HasReward() ? m_Manager->Reward()->Value()
                                                   : ProjectUtils::BigNumber::Zero;
    }

private:
    // Const, so this formatter cannot consume the reward it shows.
    std::shared_ptr<const RewardModificationManager> m_Manager;
};

}  // namespace SlotsIntegration
