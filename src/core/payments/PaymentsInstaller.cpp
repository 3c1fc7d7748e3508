/*
 * Registers the payment sources built from the held items, and the component that settles them,
 * with the container. CreatePaymentsLists reads the category table twice and makes one source for
 * each category that earns or costs, so a new category needs only its table entry to take part.
 */
#include "core/payments/PaymentsInstaller.h"

#include <string>

#include "core/items/CategoryInfo.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/loop/GameLoop.h"
#include "core/payments/IncomeComponent.h"
#include "core/payments/InventoryLastItemPaymentsList.h"
#include "core/payments/InventoryPaymentsList.h"
#include "core/payments/Payment.h"
#include "core/payments/PaymentType.h"

namespace GameCore {

using PaymentsSystem::IPaymentsList;
using PaymentsSystem::PaymentType;

void PaymentsInstaller::InstallBindings(di::Container& container) {
    // One factory method supplies the whole group of sources, so their order in the returned
    // vector is set there and not by separate bindings.
    container.Bind<IPaymentsList>().FromMethodMultiple(&CreatePaymentsLists).AsCached();
    container.Bind<GameLoop::IComponent>().To<IncomeComponent>().AsSingle();
}

std::vector<std::shared_ptr<IPaymentsList>> PaymentsInstaller::CreatePaymentsLists(di::Container& context) {
    using ItemsDefinition::CategoryPayment;
    // The same two objects go into each source, so all of them read one set of held items and
    // dates.
    const auto times = context.Resolve<ActivationTime>();
    const auto inventory = context.Resolve<Inventory>();
    std::vector<std::shared_ptr<IPaymentsList>> sources;
    // Incomes first, then the expenses, each in the category table's order.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (info.Payment == CategoryPayment::Income) {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryPaymentsList>(
                times, inventory, PaymentType::MonthlyIncome, std::string(info.Name)));
        }
    }
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        // Newest gets the list that charges a single item of the category, Expenses the one that
        // charges all held items. A category with any other value is left without a source in this
        // pass.
        if (info.Payment == CategoryPayment::Newest) {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryLastItemPaymentsList>(
                times, inventory, PaymentType::Expenses, std::string(info.Name)));
        } else if (info.Payment == CategoryPayment::Expenses) {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryPaymentsList>(
                times, inventory, PaymentType::Expenses, std::string(info.Name)));
        }
    }
    return sources;
}

}  // namespace GameCore
