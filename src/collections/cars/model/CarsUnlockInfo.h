#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "core/catalogue/JobLibrary.h"
#include "di/Deps.h"

namespace GameCollection {

// From which job on each car may be bought for coins or won, as a job order (-1: before any
// job). A car opens at the job just before the first job that requires it; a car no job
// requires, and "CarsCollection8" and "CarsCollection9" in any case, at the second-to-last job.
// An upgraded car has its base car's order. Fixed at start-up.
class CarsUnlockInfo {
public:
    static constexpr std::string_view LateCars[] = {"CarsCollection8", "CarsCollection9"};

    using Inject = di::Deps<CoreItems::JobLibrary, CarsCollection>;
    CarsUnlockInfo(std::shared_ptr<const CoreItems::JobLibrary> jobs,
                   std::shared_ptr<const CarsCollection> collection);

    // -1 for a name the table lacks.
    int GetRequiredJobOrder(std::string_view name) const;
    // None when the order is below 0.
    std::optional<std::string> GetRequiredJobName(std::string_view name) const;

private:
    void Set(const Item& item, int order);

    std::shared_ptr<const CoreItems::JobLibrary> m_Jobs;
    std::map<std::string, int, std::less<>> m_Orders;
};

}  // namespace GameCollection
