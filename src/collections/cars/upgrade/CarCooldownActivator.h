/*
 * Declares the step between choosing an upgraded car and its running cooldown, joining the two
 * currencies, the resolver that knows which car is being built and the timer that measures the
 * wait. Callers can ask about funds and the clock beforehand, but the activation methods check
 * both again themselves.
 */
#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/catalogue/Item.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "core/money/Balance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "shell/dialogs/DialogManager.h"
#include "util/time/IServerTime.h"

namespace GameCollection {

// Pays for the upgrade that produces an upgraded car and starts it. Nothing is paid or started
// while server time is not available, since the wait could not be measured.
class CarCooldownActivator {
public:
    // Start opens the dialog by this name.
    static constexpr std::string_view WindowName = "CooldownCarsCollection";

    using Inject =
        di::Deps<CarCooldown, GameCore::Balance, Tickets::TicketsBalance,
                 di::Optional<GameView::DialogManager>, di::Optional<ProjectUtils::UpdateDispatcher>,
                 CarsUpgradeResolver, ProjectUtils::IServerTime>;

    CarCooldownActivator(std::shared_ptr<CarCooldown> cooldown, std::shared_ptr<GameCore::Balance> balance,
                         std::shared_ptr<Tickets::TicketsBalance> tickets,
                         di::Optional<GameView::DialogManager> dialogs,
                         di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher,
                         std::shared_ptr<CarsUpgradeResolver> resolver,
                         std::shared_ptr<const ProjectUtils::IServerTime> serverTime);

    // Looks at the funds alone, so true does not promise that activation succeeds: the server
    // clock may still refuse it.
    bool HasEnoughCoins(const Item& car) const;
    bool HasEnoughTickets(const Item& car) const;
    bool CanStart() const { return m_ServerTime->IsAvailable(); }
    // False when nothing was paid or started.
    bool ActivateForCoins(const Item& car);
    bool ActivateForTickets(const Item& car);

private:
    // Expects the clock to be checked and the price already spent; it does neither itself.
    void Start(const Item& car);

    // Shared with the save handler and the speed-up, which must hold this same object to see the
    // upgrade started here.
    std::shared_ptr<CarCooldown> m_Cooldown;
    std::shared_ptr<GameCore::Balance> m_Balance;
    std::shared_ptr<Tickets::TicketsBalance> m_Tickets;
    di::Optional<GameView::DialogManager> m_Dialogs;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<CarsUpgradeResolver> m_Resolver;
    // Asked only whether it is available; the wait itself is measured by the cooldown's timer.
    std::shared_ptr<const ProjectUtils::IServerTime> m_ServerTime;
};

}  // namespace GameCollection
