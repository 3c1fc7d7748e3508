/*
 * Takes payment for a car upgrade in coins or tickets and sets the upgrade going. Both payment
 * methods follow one path: check the clock and the funds, spend, then hand over to Start, which
 * names the car, starts the wait, shows the dialog and posts an update. Every refusal comes before
 * the first change, so a false result leaves the balances and the cooldown as they were.
 */
#include "collections/cars/upgrade/CarCooldownActivator.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

CarCooldownActivator::CarCooldownActivator(std::shared_ptr<CarCooldown> cooldown,
                                           std::shared_ptr<GameCore::Balance> balance,
                                           std::shared_ptr<Tickets::TicketsBalance> tickets,
                                           di::Optional<GameView::DialogManager> dialogs,
                                           di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher,
                                           std::shared_ptr<CarsUpgradeResolver> resolver,
                                           std::shared_ptr<const ProjectUtils::IServerTime> serverTime)
    : m_Cooldown(std::move(cooldown)),
      m_Balance(std::move(balance)),
      m_Tickets(std::move(tickets)),
      m_Dialogs(std::move(dialogs)),
      m_UpdateDispatcher(std::move(updateDispatcher)),
      m_Resolver(std::move(resolver)),
      m_ServerTime(std::move(serverTime)) {
    // The two optional helpers are left out here because Start tests them before use.
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsNotNull(m_Tickets);
    DebugUtils::Assert::IsNotNull(m_Resolver);
    DebugUtils::Assert::IsNotNull(m_ServerTime);
}

bool CarCooldownActivator::HasEnoughCoins(const Item& car) const {
    return m_Balance->IsEnough(car.GetBuyCost());
}

bool CarCooldownActivator::HasEnoughTickets(const Item& car) const {
    return m_Tickets->IsEnough(car.GetTicketsCost());
}

bool CarCooldownActivator::ActivateForCoins(const Item& car) {
    // With a cost of 5000, a balance of 4999 stops here with nothing spent.
    if (!CanStart() || !HasEnoughCoins(car)) {
        return false;
    }
    m_Balance->Spend(car.GetBuyCost());
    Start(car);
    return true;
}

bool CarCooldownActivator::ActivateForTickets(const Item& car) {
    if (!CanStart() || !HasEnoughTickets(car)) {
        return false;
    }
    m_Tickets->Spend(car.GetTicketsCost());
    Start(car);
    return true;
}

void CarCooldownActivator::Start(const Item& car) {
    m_Resolver->SetUpgradingItem(car);
    m_Cooldown->Start(car.Cooldown());
    // Without a dialog manager the upgrade still runs; only the window is skipped.
    if (m_Dialogs) {
        // The cooldown dialog reads the running upgrade from the resolver.
        m_Dialogs->Close();
        m_Dialogs->Open(WindowName);
    }
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

}  // namespace GameCollection
