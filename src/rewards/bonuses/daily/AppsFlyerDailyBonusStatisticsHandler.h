/*
 * Listens to daily collections and reports one of them, the milestone day, to the attribution
 * reporter.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/bonuses/daily/IDailyBonusHandler.h"

namespace DailyBonus {

// The attribution milestone of the third collection of a ladder.
class AppsFlyerDailyBonusStatisticsHandler final : public IDailyBonusHandler {
public:
    static constexpr std::string_view EventName = "d3_dailybonus";
    // Days are counted from zero, so 2 is the third collection, the "d3" of the event name.
    static constexpr std::uint32_t MilestoneDay = 2;

    using Inject = di::Deps<di::Optional<Statistics::IAppsFlyerReporter>>;
    explicit AppsFlyerDailyBonusStatisticsHandler(di::Optional<Statistics::IAppsFlyerReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnActivated(std::uint32_t day) override {
        // Without a reporter the milestone passes silently. The event is sent with no parameters.
        if (m_Reporter && day == MilestoneDay) {
            m_Reporter->LogEvent(EventName, {});
        }
    }

private:
    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

}  // namespace DailyBonus
