/*
 * Keeps the list of handlers, with no nulls or duplicates, and passes each collected day to them.
 */
#include "rewards/bonuses/daily/DailyBonusDispatcher.h"

#include <algorithm>

namespace DailyBonus {

void DailyBonusDispatcher::AddHandler(std::shared_ptr<IDailyBonusHandler> handler) {
    // Handlers are compared by address, so two objects of the same class can both be added.
    if (handler && !Contains(handler.get())) {
        m_Handlers.push_back(std::move(handler));
    }
}

void DailyBonusDispatcher::RemoveHandler(const IDailyBonusHandler* handler) {
    std::erase_if(m_Handlers, [handler](const auto& item) { return item.get() == handler; });
}

bool DailyBonusDispatcher::Contains(const IDailyBonusHandler* handler) const {
    return std::any_of(m_Handlers.begin(), m_Handlers.end(),
                       [handler](const auto& item) { return item.get() == handler; });
}

void DailyBonusDispatcher::PostDayActivated(std::uint32_t day) {
    // A copy: handlers may leave (a dialog closing) while the post runs.
    const std::vector<std::shared_ptr<IDailyBonusHandler>> handlers = m_Handlers;
    for (const auto& handler : handlers) {
        // The copy keeps a removed handler alive, so its pointer can still be compared here. One
        // added during the post waits for the next.
        if (Contains(handler.get())) {
            handler->OnActivated(day);
        }
    }
}

}  // namespace DailyBonus
