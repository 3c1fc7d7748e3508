#include "core/payments/PaymentsInstaller.h"

#include <string>

#include "core/items/ActivationTime.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsNames.h"
#include "core/loop/GameLoop.h"
#include "core/payments/IncomeComponent.h"
#include "core/payments/InventoryPaymentsList.h"

namespace GameCore {

using PaymentsSystem::IPaymentsList;
using PaymentsSystem::PaymentType;

void PaymentsInstaller::InstallBindings(di::Container& container) {
    container.Bind<IPaymentsList>().FromMethodMultiple(&CreatePaymentsLists).AsCached();
    container.Bind<GameLoop::IComponent>().To<IncomeComponent>().AsSingle();
}

std::vector<std::shared_ptr<IPaymentsList>> PaymentsInstaller::CreatePaymentsLists(di::Container& context) {
    using ItemsDefinition::ItemsCategory;
    const auto times = context.Resolve<ActivationTime>();
    const auto inventory = context.Resolve<Inventory>();
    std::vector<std::shared_ptr<IPaymentsList>> sources;
    sources.push_back(std::make_shared<PaymentsSystem::InventoryPaymentsList>(
        times, inventory, PaymentType::MonthlyIncome, std::string(ItemsCategory::Job)));
    for (const std::string& category : ItemsCategory::GetInventoryCategories()) {
        const std::string& paymentCategory =
            PaymentsSystem::PaymentsCategory::FromInventoryCategory(category);
        if (category == ItemsCategory::Transport) {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryLastItemPaymentsList>(
                times, inventory, PaymentType::Expenses, paymentCategory));
        } else {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryPaymentsList>(
                times, inventory, PaymentType::Expenses, paymentCategory));
        }
    }
    sources.push_back(std::make_shared<PaymentsSystem::InventoryPaymentsList>(
        times, inventory, PaymentType::Expenses, std::string(ItemsCategory::Education)));
    return sources;
}

}  // namespace GameCore
