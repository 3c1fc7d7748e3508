/*
 * Supplies the shared TotalReward as the amount for the inherited formatter, which gets its format
 * context and localization through Init and asks for the number through GetValue.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "util/views/AmountFormatterBehaviour.h"

namespace SlotsIntegration {

// What the life's winning spins gained above their bets.
class SlotsStatisticsFormatterBehaviour final
    : public ProjectUtils::AmountFormatterBehaviour,
      public ProjectUtils::Injectable<SlotsStatisticsFormatterBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<SlotsStatisticsState>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<SlotsStatisticsState> statistics) {
        // This Init takes the place of the base's, so it must pass both dependencies on.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Statistics = std::move(statistics);
    }

protected:
    ProjectUtils::BigNumber GetValue() const override {
        // Read at each call and never cached, so the latest total is used; zero with no statistics
        // bound.
        return m_Statistics ? m_Statistics->TotalReward : ProjectUtils::BigNumber::Zero;
    }

private:
    std::shared_ptr<const SlotsStatisticsState> m_Statistics;
};

}  // namespace SlotsIntegration
