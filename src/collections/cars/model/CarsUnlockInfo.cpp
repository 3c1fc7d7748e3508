/*
 * Works out in the constructor the job order at which each car opens, and answers later lookups
 * from the stored map. A first pass over the jobs places the cars they require; a second pass over
 * the cars fills in the rest and overrides the late ones.
 */
#include "collections/cars/model/CarsUnlockInfo.h"

#include <algorithm>
#include <utility>

#include "core/catalogue/Keys.h"
#include "values/Assert.h"

namespace GameCollection {

CarsUnlockInfo::CarsUnlockInfo(std::shared_ptr<const CoreItems::JobLibrary> jobs,
                               std::shared_ptr<const CarsCollection> collection)
    : m_Jobs(std::move(jobs)) {
    DebugUtils::Assert::IsNotNull(m_Jobs);
    DebugUtils::Assert::IsNotNull(collection);
    if (!m_Jobs || !collection) {
        return;
    }
    const int count = static_cast<int>(m_Jobs->ItemsCount());
    // The first job that requires a car decides: a car required twice opens before the earlier job.
    for (int order = 0; order < count; ++order) {
        const std::uint32_t value = m_Jobs->GetItem(static_cast<std::size_t>(order))
                                        ->Requirements.GetRequiredValue(CoreItems::Keys::Collection);
        // The value is a row plus one, so 0 is handled before the subtraction, which would wrap
        // round in the unsigned type. Value 3 at order 4 gives row 2, which then opens at order 3.
        const ItemPtr car = value == 0 ? nullptr : collection->GetItem(std::size_t{value - 1});
        if (car != nullptr && !m_Orders.contains(car->Name())) {
            Set(*car, order - 1);
        }
    }
    for (const ItemPtr& car : collection->GetAllItems()) {
        const bool late =
            std::find(std::begin(LateCars), std::end(LateCars), car->Name()) != std::end(LateCars);
        if (late || !m_Orders.contains(car->Name())) {
            Set(*car, count - 2);
        }
    }
}

void CarsUnlockInfo::Set(const Item& item, int order) {
    m_Orders.insert_or_assign(item.Name(), order);
    // The upgrade's name is entered even if it has no row, and replaces any order it had.
    if (item.UpgradedItemName()) {
        m_Orders.insert_or_assign(*item.UpgradedItemName(), order);
    }
}

int CarsUnlockInfo::GetRequiredJobOrder(std::string_view name) const {
    const auto it = m_Orders.find(name);
    return it == m_Orders.end() ? -1 : it->second;
}

std::optional<std::string> CarsUnlockInfo::GetRequiredJobName(std::string_view name) const {
    const int order = GetRequiredJobOrder(name);
    if (order < 0 || static_cast<std::size_t>(order) >= m_Jobs->ItemsCount()) {
        return std::nullopt;
    }
    return m_Jobs->GetItem(static_cast<std::size_t>(order))->Name;
}

}  // namespace GameCollection
