/*
 * Takes an Active house through payment, handover and the choice of the next house to wait. Buy
 * runs these in that order, and PrepareNext only sets the shared period, which
 * HouseCooldown::StartTimer later keeps in place of its argument.
 */
#include "collections/houses/HouseBuyer.h"

#include <utility>
#include <vector>

#include "values/Assert.h"

namespace GameCollection {

HouseBuyer::HouseBuyer(std::shared_ptr<GameCore::Balance> balance,
                       std::shared_ptr<const SimpleCollection> collection,
                       std::shared_ptr<HouseCollectionActivator> activator,
                       std::shared_ptr<HouseCooldown> cooldown)
    : m_Balance(std::move(balance)),
      m_Collection(std::move(collection)),
      m_Activator(std::move(activator)),
      m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

bool HouseBuyer::CanBuy(const HouseSimpleItemDecorator& item) const {
    return m_Balance->IsEnough(item.Cost());
}

bool HouseBuyer::Buy(const std::shared_ptr<HouseSimpleItemDecorator>& item, bool develop) {
    // The null test must stay first, since the others read the item. A develop purchase skips the
    // coins but not the state.
    if (item == nullptr || item->State() != SimpleItemState::Active || (!develop && !CanBuy(*item))) {
        return false;
    }
    if (!develop) {
        m_Balance->Spend(item->Cost());
    }
    m_Activator->Collect(item);
    PrepareNext(*item);
    return true;
}

void HouseBuyer::PrepareNext(const HouseSimpleItemDecorator& bought) {
    const std::vector<std::shared_ptr<HouseSimpleItemDecorator>> houses = m_Collection->GetHouses();
    // The empty test guards back(), and houses are compared by name.
    if (houses.empty() || houses.back()->Name() == bought.Name()) {
        return;
    }
    for (const auto& house : houses) {
        // After House1, with House2 and House3 both Idle, only House2 changes, and its wait
        // becomes the period.
        if (house->State() == SimpleItemState::Idle) {
            house->SetState(SimpleItemState::Cooldown);
            // The house card starts the timer when it shows.
            m_Cooldown->SetPeriod(house->Cooldown());
            return;
        }
    }
}

}  // namespace GameCollection
