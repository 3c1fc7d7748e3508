#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/ObserversList.h"
#include "currencies/stars/IStarsObserver.h"

namespace MetaIntegration {

// Tells the stars observers of a grant, in the order they were added. The installer adds every
// bound observer as soon as the dispatcher is made; screen components add and remove themselves
// while they are shown. The list must not change during a post.
class StarsDispatcher {
public:
    void AddObserver(std::shared_ptr<IStarsObserver> observer) { m_Observers.Add(std::move(observer)); }
    // An observer already in the list is not added again.
    void AddObserver(IStarsObserver* observer) { m_Observers.Add(observer); }
    void RemoveObserver(IStarsObserver* observer) { m_Observers.Remove(observer); }

    void Post(std::string_view action, std::uint32_t value) {
        m_Observers.ForEach([&](IStarsObserver& observer) { observer.OnStars(action, value); });
    }

private:
    Currencies::ObserversList<IStarsObserver> m_Observers;
};

}  // namespace MetaIntegration
