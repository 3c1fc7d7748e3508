/*
 * Derives the career position from one number, the order of the current job in the job table. The
 * next and previous jobs, their names and their sections are all computed from it by row
 * arithmetic. That number is remembered together with the library and inventory revisions it was
 * computed from, and a query reuses it only while both still match.
 */
#include "core/queries/NextJobDetector.h"

#include <algorithm>

#include "core/catalogue/JobItem.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsSections.h"
#include "values/Assert.h"

namespace GameCore {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsSections;

NextJobDetector::NextJobDetector(std::shared_ptr<const CoreItems::JobLibrary> library,
                                 std::shared_ptr<const Inventory> inventory)
    : m_Library(std::move(library)), m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

int NextJobDetector::GetCurrentJobOrder() const {
    const std::uint64_t library = m_Library->GetRevision();
    const std::uint64_t inventory = m_Inventory->GetRevision();
    // Both revisions matter: a new table can move a held job to another row although the inventory
    // is unchanged.
    if (m_Current && m_Current->Library == library && m_Current->Inventory == inventory) {
        return m_Current->Order;
    }
    int order = NotFound;
    for (const auto& item : m_Inventory->GetItemsInCategory(ItemsCategory::Job)) {
        order = std::max(order, m_Library->GetOrder(item->Name()));
    }
    m_Current = Known{library, inventory, order};
    return order;
}

CoreItems::JobItemPtr NextJobDetector::GetJob(int order) const {
    // The negative test comes first, since NotFound cast to an unsigned size would become a huge
    // number.
    if (order < 0 || static_cast<std::size_t>(order) >= m_Library->ItemsCount()) {
        return nullptr;
    }
    return m_Library->GetItem(static_cast<std::size_t>(order));
}

CoreItems::JobItemPtr NextJobDetector::GetCurrentJob() const {
    return GetJob(GetCurrentJobOrder());
}

std::string NextJobDetector::GetCurrentJobName() const {
    const auto job = GetCurrentJob();
    return job ? job->Name : std::string();
}

int NextJobDetector::GetNextJobOrder() const {
    // This relies on NotFound being -1: with no job held, next is 0, the first row. In a table of
    // 5 rows, current 4 gives 5, which is out of range.
    const int next = GetCurrentJobOrder() + 1;
    return static_cast<std::size_t>(next) < m_Library->ItemsCount() ? next : NotFound;
}

CoreItems::JobItemPtr NextJobDetector::GetNextJob() const {
    return GetJob(GetNextJobOrder());
}

std::string NextJobDetector::GetNextJobName() const {
    const auto job = GetNextJob();
    return job ? job->Name : std::string();
}

CoreItems::JobItemPtr NextJobDetector::GetPrevJob() const {
    const int current = GetCurrentJobOrder();
    return current > 0 ? GetJob(current - 1) : nullptr;
}

CoreItems::JobItemPtr NextJobDetector::GetPrevMainJob() const {
    // With no job held the loop starts at -2 and ends at once.
    for (int order = GetCurrentJobOrder() - 1; order >= 0; --order) {
        auto job = GetJob(order);
        if (job && job->Section != ItemsSections::Additional) {
            return job;
        }
    }
    return nullptr;
}

int NextJobDetector::GetSection(const CoreItems::JobItemPtr& job) const {
    // For an empty table this asks for row -1, gets null, and the section falls back to 0.
    const auto& shown = job ? job : GetJob(static_cast<int>(m_Library->ItemsCount()) - 1);
    return shown ? static_cast<int>(shown->Level) - 1 : 0;
}

int NextJobDetector::GetCurrentJobSection() const {
    return GetSection(GetCurrentJob());
}

int NextJobDetector::GetNextJobSection() const {
    return GetSection(GetNextJob());
}

int NextJobDetector::GetPrevJobSection() const {
    return GetSection(GetPrevJob());
}

}  // namespace GameCore
