/*
 * Holds the services that cell items need, so that a caller gives just a name, a category and a
 * payment. Inject lists the constructor's dependencies in the order of its parameters, with the
 * timer factory as the optional one.
 */
#pragma once

#include <memory>
#include <string>

#include "core/payments/IncomeBooster.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/Library.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"
#include "ui/items/requirements/RequirementsLibrary.h"
#include "ui/items/timers/factories/ITimerFactory.h"

namespace ItemsViewIntegration {

// Makes the cell items of jobs, courses and inventory items.
class InventoryItemsFactory {
public:
    using Inject = di::Deps<RequirementsView::RequirementsLibrary, ItemsRequirements::Library,
                            GameCore::ItemsStateResolver, di::Optional<TimerView::ITimerFactory>,
                            PaymentsSystem::IncomeBooster>;
    // Keep the parameters and Inject in step when either changes.
    InventoryItemsFactory(
        std::shared_ptr<const RequirementsView::RequirementsLibrary> viewRequirementsLibrary,
        std::shared_ptr<const ItemsRequirements::Library> modelRequirementsLibrary,
        std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
        std::shared_ptr<TimerView::ITimerFactory> timerFactory,
        std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster);

    // The item is not kept here, so it lives as long as the pointers to it. The result is a plain
    // Item; state and payment are reached through InventoryItem.
    ItemsView::ItemPtr Create(const std::string& name, const std::string& category,
                              const ItemsView::Payment& payment) const;

private:
    // Gives the list a cell shows, while the model library gives the one requirement that decides
    // the state.
    std::shared_ptr<const RequirementsView::RequirementsLibrary> m_ViewRequirementsLibrary;
    std::shared_ptr<const ItemsRequirements::Library> m_ModelRequirementsLibrary;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_StateResolver;
    // When null, items are made without timers.
    std::shared_ptr<TimerView::ITimerFactory> m_TimerFactory;
    std::shared_ptr<const PaymentsSystem::IncomeBooster> m_IncomeBooster;
};

}  // namespace ItemsViewIntegration
