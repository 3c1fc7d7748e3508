/*
 * Keeps month counts by item name in a map that never stores a zero, so an absent entry and a
 * count of 0 mean the same.
 */
#include "core/experience/Experience.h"

namespace GameCore {

std::uint32_t Experience::GetPeriods(std::string_view itemName) const {
    const auto it = m_Items.find(itemName);
    return it == m_Items.end() ? 0 : it->second;
}

void Experience::ReportItem(std::string_view itemName, std::uint32_t periods) {
    const std::uint32_t current = GetPeriods(itemName);
    // Compares with the room left, because the plain sum could wrap: at FinishedPeriods - 1 with 5
    // more, the room is 1, so the mark is stored.
    const std::uint32_t sum = periods > FinishedPeriods - current ? FinishedPeriods : current + periods;
    ResetItem(itemName, sum);
}

void Experience::ResetItem(std::string_view itemName, std::uint32_t periods) {
    const auto it = m_Items.find(itemName);
    if (periods == 0) {
        if (it != m_Items.end()) {
            m_Items.erase(it);
        }
        return;
    }
    if (it != m_Items.end()) {
        it->second = periods;
    } else {
        m_Items.emplace(std::string(itemName), periods);
    }
}

std::vector<Experience::Item> Experience::GetAllItems() const {
    std::vector<Item> items;
    items.reserve(m_Items.size());
    for (const auto& [name, periods] : m_Items) {
        items.push_back(Item{name, periods});
    }
    return items;
}

}  // namespace GameCore
