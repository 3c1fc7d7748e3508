#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/ObserversList.h"
#include "currencies/tickets/ITicketsObserver.h"

namespace Tickets {

// Tells the tickets observers, in the order they were added. The installer adds every bound
// observer as soon as the dispatcher is made; screen components add and remove themselves while
// they are enabled. The list must not change while it tells them.
class TicketsDispatcher {
public:
    void AddObserver(std::shared_ptr<ITicketsObserver> observer) { m_Observers.Add(std::move(observer)); }
    // An observer already in the list is not added again.
    void AddObserver(ITicketsObserver* observer) { m_Observers.Add(observer); }
    void RemoveObserver(ITicketsObserver* observer) { m_Observers.Remove(observer); }

    void OnActivate(std::string_view action, std::uint32_t value) {
        m_Observers.ForEach([&](ITicketsObserver& observer) { observer.OnActivateTickets(action, value); });
    }
    void OnSpend(Ads::RewardedVideoLocation location, std::uint32_t value) {
        m_Observers.ForEach([&](ITicketsObserver& observer) { observer.OnSpendTickets(location, value); });
    }

private:
    Currencies::ObserversList<ITicketsObserver> m_Observers;
};

}  // namespace Tickets
