/*
 * Keeps one date per item name and asks the calendar for today's date when an item is activated. A
 * date already known, such as one from a save, goes in through SetActivationTime without the
 * calendar.
 */
#include "core/items/activation/ActivationTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/items/GameDate.h"
#include "core/items/ICurrentDate.h"
#include "values/Assert.h"

namespace GameCore {

ActivationTime::ActivationTime(std::shared_ptr<const ICurrentDate> calendar)
    : m_Calendar(std::move(calendar)) {
    DebugUtils::Assert::IsNotNull(m_Calendar.get());
}

void ActivationTime::AddActivationTime(std::string_view itemName) {
    SetActivationTime(itemName, m_Calendar->GetCurrentDate());
}

void ActivationTime::RemoveActivationTime(std::string_view itemName) {
    // Removing a name that has no date does nothing.
    if (const auto it = m_Times.find(itemName); it != m_Times.end()) {
        m_Times.erase(it);
    }
}

GameDate ActivationTime::GetActivationTime(std::string_view itemName) const {
    const auto it = m_Times.find(itemName);
    // A name stored with MinGameDate cannot be told from one that was never stored.
    return it == m_Times.end() ? MinGameDate : it->second;
}

void ActivationTime::SetActivationTime(std::string_view itemName, GameDate time) {
    m_Times.insert_or_assign(std::string(itemName), time);
}

}  // namespace GameCore
