#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace GameCollection {

// The record under "CarsCollectionStatistics": the cars already reported.
struct AppsFlyerCarsCollectionStatisticsState {
    std::optional<std::vector<std::string>> BoughtCars;
};

SAVE_RECORD(AppsFlyerCarsCollectionStatisticsState, BoughtCars)

// The cars whose attribution event went out (or was due), for the whole save: it only grows.
class AppsFlyerCarsCollectionStatistics {
public:
    // True when the car was not reported yet.
    bool ReportCarBought(std::string_view name);
    void AddBoughtCar(std::string_view name) { ReportCarBought(name); }
    void Reset(const AppsFlyerCarsCollectionStatisticsState& state);
    AppsFlyerCarsCollectionStatisticsState GetState() const { return {m_BoughtCars}; }

private:
    // In the order reported.
    std::vector<std::string> m_BoughtCars;
};

}  // namespace GameCollection
