/*
 * Keeps a list of car names without duplicates, and puts names loaded from a save through the same
 * check as new reports.
 */
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatistics.h"

#include <algorithm>

namespace GameCollection {

bool AppsFlyerCarsCollectionStatistics::ReportCarBought(std::string_view name) {
    if (std::find(m_BoughtCars.begin(), m_BoughtCars.end(), name) != m_BoughtCars.end()) {
        return false;
    }
    m_BoughtCars.emplace_back(name);
    return true;
}

void AppsFlyerCarsCollectionStatistics::Reset(const AppsFlyerCarsCollectionStatisticsState& state) {
    m_BoughtCars.clear();
    // A state without the list leaves nothing reported, so each car counts as new again.
    if (state.BoughtCars) {
        for (const std::string& name : *state.BoughtCars) {
            AddBoughtCar(name);
        }
    }
}

}  // namespace GameCollection
