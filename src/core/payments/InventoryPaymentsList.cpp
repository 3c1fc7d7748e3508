#include "core/payments/InventoryPaymentsList.h"

#include <algorithm>

#include "values/Assert.h"

namespace PaymentsSystem {

using GameCore::IMonthlyPaidItem;
using ProjectUtils::BigNumber;

InventoryPayment::InventoryPayment(std::shared_ptr<const IMonthlyPaidItem> item, GameCore::GameDate sinceDate)
    : m_Item(std::move(item)), m_SinceDate(sinceDate) {}

InventoryPaymentsList::InventoryPaymentsList(std::shared_ptr<const GameCore::ActivationTime> activationTime,
                                             std::shared_ptr<const GameCore::Inventory> inventory,
                                             PaymentType type, std::string category)
    : m_ActivationTime(std::move(activationTime)),
      m_Inventory(std::move(inventory)),
      m_Category(std::move(category)),
      m_Type(type) {
    DebugUtils::Assert::IsNotNull(m_ActivationTime);
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotEmpty(m_Category);
}

BigNumber InventoryPaymentsList::GetTotalValue() const {
    BigNumber sum;
    for (const auto& item : m_Inventory->GetItemsInCategory(m_Category)) {
        if (const auto* paid = dynamic_cast<const IMonthlyPaidItem*>(item.get())) {
            sum += paid->PaymentPerMonth();
        }
    }
    return sum;
}

std::vector<PaymentPtr> InventoryPaymentsList::GetPayments() const {
    std::vector<PaymentPtr> payments;
    for (const auto& item : m_Inventory->GetItemsInCategory(m_Category)) {
        auto paid = std::dynamic_pointer_cast<const IMonthlyPaidItem>(item);
        if (paid && paid->PaymentPerMonth() > 0.0) {
            const auto since = m_ActivationTime->GetActivationTime(paid->Name());
            payments.push_back(std::make_shared<InventoryPayment>(std::move(paid), since));
        }
    }
    return payments;
}

std::shared_ptr<const IMonthlyPaidItem> InventoryLastItemPaymentsList::PayingItem() const {
    GameCore::InventoryItemPtr best;
    for (const auto& item : m_Inventory->GetItemsInCategory(m_Category)) {
        const auto* paid = dynamic_cast<const IMonthlyPaidItem*>(item.get());
        if (paid != nullptr && paid->PaymentPerMonth() > 0.0 && (!best || item->Level() >= best->Level())) {
            best = item;
        }
    }
    return std::dynamic_pointer_cast<const IMonthlyPaidItem>(best);
}

BigNumber InventoryLastItemPaymentsList::GetTotalValue() const {
    const auto paid = PayingItem();
    return paid ? paid->PaymentPerMonth() : BigNumber();
}

std::vector<PaymentPtr> InventoryLastItemPaymentsList::GetPayments() const {
    auto paid = PayingItem();
    if (!paid) {
        return {};
    }
    const auto since = m_ActivationTime->GetActivationTime(paid->Name());
    return {std::make_shared<InventoryPayment>(std::move(paid), since)};
}

}  // namespace PaymentsSystem
