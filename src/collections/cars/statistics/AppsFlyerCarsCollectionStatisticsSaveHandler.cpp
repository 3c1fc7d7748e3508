/*
 * Takes shared ownership of the statistics object that the handler saves and loads, and asserts
 * that it is not null.
 */
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatisticsSaveHandler.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

AppsFlyerCarsCollectionStatisticsSaveHandler::AppsFlyerCarsCollectionStatisticsSaveHandler(
    std::shared_ptr<AppsFlyerCarsCollectionStatistics> statistics)
    : m_Statistics(std::move(statistics)) {
    DebugUtils::Assert::IsNotNull(m_Statistics);
}

}  // namespace GameCollection
