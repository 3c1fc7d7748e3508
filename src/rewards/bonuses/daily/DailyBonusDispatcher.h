#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rewards/bonuses/daily/IDailyBonusHandler.h"

namespace DailyBonus {

// The fan-out of a collection. Screens join and leave while shown; a handler that leaves during a
// post is skipped if not reached yet.
class DailyBonusDispatcher {
public:
    void AddHandler(std::shared_ptr<IDailyBonusHandler> handler);
    void RemoveHandler(const IDailyBonusHandler* handler);
    void PostDayActivated(std::uint32_t day);
    bool Contains(const IDailyBonusHandler* handler) const;

private:
    std::vector<std::shared_ptr<IDailyBonusHandler>> m_Handlers;
};

}  // namespace DailyBonus
