#include "core/payments/InventoryLastItemPaymentsList.h"

#include <memory>

#include "core/items/IInventoryItem.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/payments/IPayment.h"
#include "core/payments/InventoryPayment.h"

namespace PaymentsSystem {

using GameCore::IMonthlyPaidItem;
using ProjectUtils::BigNumber;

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
