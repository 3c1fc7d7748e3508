#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "collections/cars/model/CarsCollection.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "di/Deps.h"

namespace GameCollection {

// Which car a job requires through its "Collection" value n: the car at row n - 1; none for 0
// or a value beyond the rows.
class CollectionRequirementsResolver {
public:
    using Inject = di::Deps<CoreItems::JobLibrary, CarsCollection>;
    CollectionRequirementsResolver(std::shared_ptr<const CoreItems::JobLibrary> jobs,
                                   std::shared_ptr<const CarsCollection> collection);

    ItemPtr GetRequiredItem(const CoreItems::JobItem& job) const;
    // None for a name that is not a job.
    ItemPtr GetRequiredItem(std::string_view jobName) const;
    // The car the job after this one requires; none after the last job.
    ItemPtr GetRequiredItemForNextJob(std::string_view jobName) const;
    bool IsNextJobLast(std::string_view jobName) const;
    // The base cars no job requires, in table order.
    std::vector<ItemPtr> GetAllNotRequiredItems() const;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Jobs;
    std::shared_ptr<const CarsCollection> m_Collection;
};

}  // namespace GameCollection
