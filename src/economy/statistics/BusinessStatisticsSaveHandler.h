/*
 * Connects the milestone statistics to the save system: the shared statistics object holds the
 * live data, and this class copies its state out or replaces it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "economy/statistics/AppsFlyerBusinessStatistics.h"
#include "frame/save/RecordHandler.h"

namespace BusinessSystem {

// Written at every save; every new life keeps it.
class BusinessStatisticsSaveHandler final
    : public SaveSystem::RecordHandler<BusinessStatisticsSaveHandler, AppsFlyerBusinessStatisticsState> {
public:
    static constexpr std::string_view SaveKey = "BusinessStatistics";

    using Inject = di::Deps<AppsFlyerBusinessStatistics>;
    explicit BusinessStatisticsSaveHandler(std::shared_ptr<AppsFlyerBusinessStatistics> statistics)
        : m_Statistics(std::move(statistics)) {}

    AppsFlyerBusinessStatisticsState GetState() const { return m_Statistics->GetState(); }
    // With no stored state the statistics reset to a default one, so nothing counted before the
    // load survives it.
    void SetState(const std::optional<AppsFlyerBusinessStatisticsState>& state) {
        m_Statistics->Reset(state.value_or(AppsFlyerBusinessStatisticsState()));
    }
    // Clearing the statistics here would let milestones already sent go out again in the next
    // life.
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<AppsFlyerBusinessStatistics> m_Statistics;
};

}  // namespace BusinessSystem
