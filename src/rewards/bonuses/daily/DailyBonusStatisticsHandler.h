/*
 * Listens to daily collections and logs each one to the general reporter, when there is one, with
 * its day as the parameter.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "rewards/bonuses/daily/IDailyBonusHandler.h"

namespace DailyBonus {

// "daily_bonus" with the 1-based day of each collection.
class DailyBonusStatisticsHandler final : public IDailyBonusHandler {
public:
    static constexpr std::string_view EventName = "daily_bonus";
    static constexpr std::string_view DayParameter = "day";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit DailyBonusStatisticsHandler(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnActivated(std::uint32_t day) override {
        if (m_Reporter) {
            // Handlers receive the day counted from zero, so the first collection arrives as 0 and
            // is logged as 1. Dropping the + 1 would shift the whole series of reported days.
            m_Reporter->LogEvent(EventName,
                                 {{std::string(DayParameter), Statistics::UserPropValue(day + 1)}});
        }
    }

private:
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace DailyBonus
