#pragma once

#include <memory>
#include <string>

#include "core/quit/AppsFlyerRegionReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessHandler.h"
#include "economy/statistics/AppsFlyerBusinessStatistics.h"
#include "economy/statistics/BusinessRegionStatisticsSettings.h"

namespace BusinessSystem {

// The attribution milestones for players in the US: the 7th to 10th business, the 5th to 10th
// upgrade of all lives and the first manager of each business, each once.
class AppsFlyerRegionStatisticsBusinessHandler final : public IBusinessHandler {
public:
    using Inject =
        di::Deps<BusinessRegionStatisticsSettings, BusinessManager, AppsFlyerBusinessStatistics,
                 di::Optional<Statistics::IAppsFlyerReporter>, di::Optional<Statistics::IRegionQuery>>;
    AppsFlyerRegionStatisticsBusinessHandler(std::shared_ptr<const BusinessRegionStatisticsSettings> settings,
                                             std::shared_ptr<const BusinessManager> manager,
                                             std::shared_ptr<AppsFlyerBusinessStatistics> statistics,
                                             di::Optional<Statistics::IAppsFlyerReporter> reporter,
                                             di::Optional<Statistics::IRegionQuery> region);

    void OnBusinessBought(const std::string& name) override;
    void OnBusinessUpgraded(const std::string& name, std::uint32_t level, bool isFree) override;
    void OnManagerBought(const std::string& name) override;
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}

private:
    std::shared_ptr<const BusinessRegionStatisticsSettings> m_Settings;
    // Weak: the manager's dispatcher holds this handler.
    std::weak_ptr<const BusinessManager> m_Manager;
    std::shared_ptr<AppsFlyerBusinessStatistics> m_Statistics;
    Statistics::AppsFlyerRegionReporter m_Reporter;
};

}  // namespace BusinessSystem
