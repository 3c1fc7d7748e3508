/*
 * Links jobs to cars through the number that a job's requirements hold under the Collection key.
 * The lookups by name and for the next job find the job in the library, then hand it to the
 * overload that takes a job, so the step from number to row is made in one place. Nothing is
 * cached: each call reads the library again.
 */
#include "collections/cars/model/CollectionRequirementsResolver.h"

#include <algorithm>
#include <utility>

#include "core/catalogue/Keys.h"
#include "values/Assert.h"

namespace GameCollection {

CollectionRequirementsResolver::CollectionRequirementsResolver(
    std::shared_ptr<const CoreItems::JobLibrary> jobs, std::shared_ptr<const CarsCollection> collection)
    : m_Jobs(std::move(jobs)), m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Jobs);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

ItemPtr CollectionRequirementsResolver::GetRequiredItem(const CoreItems::JobItem& job) const {
    // The value counts from one: 1 gives row 0 and 5 gives row 4. Zero has to be caught first,
    // because the unsigned subtraction would wrap to 4294967295.
    const std::uint32_t value = job.Requirements.GetRequiredValue(CoreItems::Keys::Collection);
    return value == 0 ? nullptr : m_Collection->GetItem(std::size_t{value - 1});
}

ItemPtr CollectionRequirementsResolver::GetRequiredItem(std::string_view jobName) const {
    const CoreItems::JobItemPtr job = m_Jobs->GetItem(jobName);
    return job ? GetRequiredItem(*job) : nullptr;
}

ItemPtr CollectionRequirementsResolver::GetRequiredItemForNextJob(std::string_view jobName) const {
    const int order = m_Jobs->GetOrder(jobName);
    // The negative order is ruled out before the cast to an unsigned type. With 10 jobs, order 8
    // goes on to read job 9, while order 9 gives 10 >= 10 and returns null.
    if (order < 0 || static_cast<std::size_t>(order) + 1 >= m_Jobs->ItemsCount()) {
        return nullptr;
    }
    return GetRequiredItem(*m_Jobs->GetItem(static_cast<std::size_t>(order) + 1));
}

bool CollectionRequirementsResolver::IsNextJobLast(std::string_view jobName) const {
    const int order = m_Jobs->GetOrder(jobName);
    // With 10 jobs only order 8 passes, as 8 + 2 = 10; the last job itself gives false.
    return order >= 0 && m_Jobs->ItemsCount() == static_cast<std::size_t>(order) + 2;
}

std::vector<ItemPtr> CollectionRequirementsResolver::GetAllNotRequiredItems() const {
    std::vector<ItemPtr> result = m_Collection->Get2DCollection();
    for (std::size_t order = 0; order < m_Jobs->ItemsCount(); ++order) {
        if (const ItemPtr car = GetRequiredItem(*m_Jobs->GetItem(order))) {
            // Works on a copy of the collection's list and matches cars by pointer. A car that two
            // jobs require is gone after the first, and the second erase finds nothing.
            std::erase(result, car);
        }
    }
    return result;
}

}  // namespace GameCollection
