/*
 * Turns an item name into cooldown seconds through one shared key, the position of a job in the
 * job library. The settings' points become a step table over those positions, and the item is
 * mapped to the position of the job that first needs it. Both helpers answer the library's size
 * when no job fits, a key just past the last job.
 */
#include "core/cooldown/JobDependentDurationInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/cooldown/CooldownDurationSettings.h"
#include "core/cooldown/CooldownDurationSettingsPoint.h"
#include "core/cooldown/CooldownDurationSettingsPointType.h"
#include "values/Assert.h"
#include "values/RangeDictionary.h"

namespace ItemsCooldown {

JobDependentDurationInfo::JobDependentDurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                                   std::shared_ptr<const CoreItems::JobLibrary> jobs,
                                                   CooldownDurationSettings settings)
    : m_Library(std::move(library)), m_Jobs(std::move(jobs)), m_Settings(std::move(settings)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Jobs);
}

std::uint32_t JobDependentDurationInfo::GetCooldownDuration(std::string_view itemName) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(itemName) : nullptr;
    // An unknown name or a null library gives 0 seconds.
    if (item == nullptr || m_Jobs == nullptr) {
        return 0;
    }
    ProjectUtils::RangeDictionary<std::size_t, std::uint32_t> table;
    // Order 0 carries the start duration, so jobs before the first point still find a value.
    table.Add(0, m_Settings.StartDuration);
    for (const CooldownDurationSettingsPoint& point : m_Settings.Points) {
        // Any type but Order names a job level. With jobs of levels 1, 1, 2, a point for level 2
        // lands on order 2.
        const std::size_t order = point.Type == CooldownDurationSettingsPointType::Order
                                      ? point.Value
                                      : GetFirstJobOrder(point.Value);
        table.Add(order, point.Duration);
    }
    return table.Get(GetDependentJobOrder(*item));
}

std::size_t JobDependentDurationInfo::GetFirstJobOrder(std::uint32_t level) const {
    for (std::size_t order = 0; order < m_Jobs->ItemsCount(); ++order) {
        if (m_Jobs->GetItem(order)->Level == level) {
            return order;
        }
    }
    // A point for a level no job has lands past the last job, so it changes no job's duration.
    return m_Jobs->ItemsCount();
}

std::size_t JobDependentDurationInfo::GetDependentJobOrder(const CoreItems::InventoryItem& item) const {
    for (std::size_t order = 0; order < m_Jobs->ItemsCount(); ++order) {
        // With Food needs of 0, 0, 2 along the jobs, a Food item of level 1 gets order 2, since 2
        // >= 1.
        if (m_Jobs->GetItem(order)->Requirements.GetRequiredValue(item.Category) >= item.Level) {
            return order;
        }
    }
    return m_Jobs->ItemsCount();
}

}  // namespace ItemsCooldown
