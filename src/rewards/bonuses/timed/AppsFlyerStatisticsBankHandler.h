/*
 * Reports a milestone when a timed bonus is activated and its counter is one of those listed in
 * the settings. The reporter and the region query are both optional and are passed on to
 * m_Reporter; this class makes no region check itself.
 */
#pragma once

#include <memory>
#include <string>

#include "core/quit/AppsFlyerRegionReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/bonuses/timed/AppsFlyerTimedBonusStatisticsSettings.h"
#include "rewards/bonuses/timed/IActivationHandler.h"
#include "rewards/bonuses/timed/TimedBonus.h"

namespace TimedBonusSystem {

// The attribution milestones "special_bonus2" to "special_bonus5", for US players only.
class AppsFlyerStatisticsBankHandler final : public IActivationHandler {
public:
    using Inject =
        di::Deps<TimedBonus, AppsFlyerTimedBonusStatisticsSettings,
                 di::Optional<Statistics::IAppsFlyerReporter>, di::Optional<Statistics::IRegionQuery>>;
    AppsFlyerStatisticsBankHandler(std::shared_ptr<TimedBonus> bonus,
                                   std::shared_ptr<AppsFlyerTimedBonusStatisticsSettings> settings,
                                   di::Optional<Statistics::IAppsFlyerReporter> reporter,
                                   di::Optional<Statistics::IRegionQuery> region)
        : m_Bonus(std::move(bonus)),
          m_Settings(std::move(settings)),
          m_Reporter(std::move(reporter), std::move(region)) {}

    void OnActivated() override {
        // The count is read at the moment of activation, so the bonus has to raise its counter
        // before the handlers run, or each milestone would come one activation late.
        const std::uint32_t count = m_Bonus->GetCounter();
        if (m_Settings->Contains(count)) {
            // The count becomes part of the event name: a listed count of 3 sends
            // "special_bonus3", and an unlisted one sends nothing.
            m_Reporter.LogEvent("special_bonus" + std::to_string(count));
        }
    }

private:
    std::shared_ptr<TimedBonus> m_Bonus;
    std::shared_ptr<AppsFlyerTimedBonusStatisticsSettings> m_Settings;
    Statistics::AppsFlyerRegionReporter m_Reporter;
};

}  // namespace TimedBonusSystem
