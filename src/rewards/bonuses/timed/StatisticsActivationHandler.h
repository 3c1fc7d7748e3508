/*
 * Reports a collection to an optional reporter, reading the count from the shared bonus at the
 * moment it is told. The count is right because TimedBonusActivator calls Collect() before it
 * tells the handlers.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "rewards/bonuses/timed/IActivationHandler.h"
#include "rewards/bonuses/timed/TimedBonus.h"

namespace TimedBonusSystem {

// "special_bonus" with the collection count since the install.
class StatisticsActivationHandler final : public IActivationHandler {
public:
    static constexpr std::string_view EventName = "special_bonus";
    static constexpr std::string_view TimeParameter = "time";

    using Inject = di::Deps<TimedBonus, di::Optional<Statistics::IReporter>>;
    StatisticsActivationHandler(std::shared_ptr<TimedBonus> bonus,
                                di::Optional<Statistics::IReporter> reporter)
        : m_Bonus(std::move(bonus)), m_Reporter(std::move(reporter)) {}

    void OnActivated() override {
        // With no reporter bound the collection simply goes unreported.
        if (m_Reporter) {
            // The counter has already been raised, so the first collection after an install sends
            // time=1, not 0.
            m_Reporter->LogEvent(
                EventName, {{std::string(TimeParameter), Statistics::UserPropValue(m_Bonus->GetCounter())}});
        }
    }

private:
    std::shared_ptr<TimedBonus> m_Bonus;
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace TimedBonusSystem
