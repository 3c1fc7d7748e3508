/*
 * Builds a cell item by looking up its requirements by name and joining them with the services
 * held here. Each Create makes a new adapter, while the resolver and the booster are shared by
 * them all.
 */
#include "ui/items/model/InventoryItemsFactory.h"

#include "ui/items/model/InventoryItemAdapter.h"
#include "values/Assert.h"

namespace ItemsViewIntegration {

using ItemsView::Payment;

InventoryItemsFactory::InventoryItemsFactory(
    std::shared_ptr<const RequirementsView::RequirementsLibrary> viewRequirementsLibrary,
    std::shared_ptr<const ItemsRequirements::Library> modelRequirementsLibrary,
    std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
    std::shared_ptr<TimerView::ITimerFactory> timerFactory,
    std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster)
    : m_ViewRequirementsLibrary(std::move(viewRequirementsLibrary)),
      m_ModelRequirementsLibrary(std::move(modelRequirementsLibrary)),
      m_StateResolver(std::move(stateResolver)),
      m_TimerFactory(std::move(timerFactory)),
      m_IncomeBooster(std::move(incomeBooster)) {
    // The timer factory and the booster may be null: Create then passes on a null timer, and the
    // adapter leaves incomes unboosted.
    DebugUtils::Assert::IsNotNull(m_ViewRequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_ModelRequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_StateResolver);
}

ItemsView::ItemPtr InventoryItemsFactory::Create(const std::string& name, const std::string& category,
                                                 const Payment& payment) const {
    // The name is the key of the lookups; the category only travels to the adapter, where Job
    // changes how the payment is shown.
    return std::make_shared<InventoryItemAdapter>(
        name, category, payment, m_ViewRequirementsLibrary->GetRequirements(name),
        m_ModelRequirementsLibrary->GetAggregateRequirement(name), m_StateResolver, m_IncomeBooster,
        m_TimerFactory ? m_TimerFactory->Create(name) : nullptr);
}

}  // namespace ItemsViewIntegration
