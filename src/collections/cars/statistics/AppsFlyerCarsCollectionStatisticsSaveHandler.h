/*
 * Passes the reported cars between the save system and the shared statistics object, holding no
 * copy of its own. GetState reads the current list for saving, and SetState replaces the whole
 * list on loading.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "collections/cars/statistics/AppsFlyerCarsCollectionStatistics.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCollection {

// Keeps the reported cars under "CarsCollectionStatistics"; every new life keeps them.
class AppsFlyerCarsCollectionStatisticsSaveHandler final
    : public SaveSystem::RecordHandler<AppsFlyerCarsCollectionStatisticsSaveHandler,
                                       AppsFlyerCarsCollectionStatisticsState> {
public:
    static constexpr std::string_view SaveKey = "CarsCollectionStatistics";

    using Inject = di::Deps<AppsFlyerCarsCollectionStatistics>;
    explicit AppsFlyerCarsCollectionStatisticsSaveHandler(
        std::shared_ptr<AppsFlyerCarsCollectionStatistics> statistics);

    AppsFlyerCarsCollectionStatisticsState GetState() const { return m_Statistics->GetState(); }
    // A missing record becomes an empty state, so Reset still clears the names held before the
    // load.
    void SetState(const std::optional<AppsFlyerCarsCollectionStatisticsState>& state) {
        m_Statistics->Reset(state.value_or(AppsFlyerCarsCollectionStatisticsState()));
    }
    // Clearing the list here would let a car collected again in the next life send a second event.
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<AppsFlyerCarsCollectionStatistics> m_Statistics;
};

}  // namespace GameCollection
