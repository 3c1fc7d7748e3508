/*
 * Keeps the days left by service name in a map without zeros: SetPeriods and NextPeriod erase an
 * entry instead of storing 0, so a missing entry is the one form of "no cooldown".
 */
#include "collections/welfare/system/Cooldown.h"

namespace WelfareSystem {

std::uint32_t Cooldown::GetPeriods(std::string_view name) const {
    const auto it = m_Items.find(name);
    return it == m_Items.end() ? 0 : it->second;
}

void Cooldown::SetPeriods(const std::string& name, std::uint32_t periods) {
    if (periods == 0) {
        m_Items.erase(name);
    } else {
        m_Items[name] = periods;
    }
}

// An entry of 3 reads 2, then 1, and is gone after the third call. Erasing yields the next
// position, so only the other branch steps forward.
void Cooldown::NextPeriod() {
    for (auto it = m_Items.begin(); it != m_Items.end();) {
        if (it->second <= 1) {
            it = m_Items.erase(it);
        } else {
            --it->second;
            ++it;
        }
    }
}

std::vector<Cooldown::Item> Cooldown::GetAllItems() const {
    std::vector<Item> items;
    items.reserve(m_Items.size());
    for (const auto& [name, periods] : m_Items) {
        items.push_back({name, periods});
    }
    return items;
}

}  // namespace WelfareSystem
