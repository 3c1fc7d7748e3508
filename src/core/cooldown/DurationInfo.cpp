/*
 * Works out an item's cooldown in seconds by three rules: a step table over the item's level, a
 * doubling with each level, and the item's place along the job table. Each rule finds the item by
 * name in the inventory library and answers 0 when there is none. The level table is filled once
 * at construction, while the job rule builds its table anew on each call from the job library.
 */
#include "core/cooldown/DurationInfo.h"

#include <limits>

#include "values/Assert.h"

namespace ItemsCooldown {

LevelDependentDurationInfo::LevelDependentDurationInfo(
    std::shared_ptr<const CoreItems::InventoryLibrary> library,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& levelDurations)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    for (const auto& [level, seconds] : levelDurations) {
        m_Durations.Add(level, seconds);
    }
}

std::uint32_t LevelDependentDurationInfo::GetCooldownDuration(std::string_view itemName) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(itemName) : nullptr;
    return item != nullptr ? m_Durations.Get(item->Level) : 0;
}

LevelDependentX2DurationInfo::LevelDependentX2DurationInfo(
    std::shared_ptr<const CoreItems::InventoryLibrary> library, std::uint32_t startDuration)
    : m_Library(std::move(library)), m_StartDuration(startDuration) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsTrue(startDuration != 0);
}

std::uint32_t LevelDependentX2DurationInfo::GetCooldownDuration(std::string_view itemName) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(itemName) : nullptr;
    if (item == nullptr || item->Level == 0) {
        return 0;
    }
    constexpr std::uint64_t Max = std::numeric_limits<std::uint32_t>::max();
    // Counted in 64 bits so that a doubling past the 32-bit limit shows up as too large instead of
    // wrapping. The loop ends once the limit is reached, and the return cuts the value to it.
    std::uint64_t duration = m_StartDuration;
    for (std::uint32_t level = 1; level < item->Level && duration < Max; ++level) {
        duration *= 2;
    }
    return static_cast<std::uint32_t>(duration < Max ? duration : Max);
}

JobDependentDurationInfo::JobDependentDurationInfo(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                                   std::shared_ptr<const CoreItems::JobLibrary> jobs,
                                                   CooldownDurationSettings settings)
    : m_Library(std::move(library)), m_Jobs(std::move(jobs)), m_Settings(std::move(settings)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Jobs);
}

std::uint32_t JobDependentDurationInfo::GetCooldownDuration(std::string_view itemName) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(itemName) : nullptr;
    if (item == nullptr || m_Jobs == nullptr) {
        return 0;
    }
    ProjectUtils::RangeDictionary<std::size_t, std::uint32_t> table;
    // A step at order 0 gives jobs before the first point a duration as well.
    table.Add(0, m_Settings.StartDuration);
    for (const CooldownDurationSettingsPoint& point : m_Settings.Points) {
        const std::size_t order = point.Type == CooldownDurationSettingsPointType::Order
                                      ? point.Value
                                      : GetFirstJobOrder(point.Value);
        table.Add(order, point.Duration);
    }
    return table.Get(GetDependentJobOrder(*item));
}

// Looks for an exact level. When no job has it, the job count is returned, one past the last
// order, so that point is reached only by items no job asks for.
std::size_t JobDependentDurationInfo::GetFirstJobOrder(std::uint32_t level) const {
    for (std::size_t order = 0; order < m_Jobs->ItemsCount(); ++order) {
        if (m_Jobs->GetItem(order)->Level == level) {
            return order;
        }
    }
    return m_Jobs->ItemsCount();
}

// Takes the first job that asks for at least the item's level, so a skipped level still finds a
// job: with requirements 0, 1 and 3, a level 2 item gets order 2.
std::size_t JobDependentDurationInfo::GetDependentJobOrder(const CoreItems::InventoryItem& item) const {
    for (std::size_t order = 0; order < m_Jobs->ItemsCount(); ++order) {
        if (m_Jobs->GetItem(order)->Requirements.GetRequiredValue(item.Category) >= item.Level) {
            return order;
        }
    }
    return m_Jobs->ItemsCount();
}

}  // namespace ItemsCooldown
