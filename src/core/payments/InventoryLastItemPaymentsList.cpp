/*
 * Narrows the base class's cached items down to a single payer. The total and the payment list
 * both ask PayingItem, so they agree on which item that is.
 */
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
    const PaidItem* best = nullptr;
    for (const PaidItem& item : PaidItems()) {
        // The >= lets a later item replace an equal one: levels 2, 3, 3 choose the third. Items
        // without a cost are passed over first, so a free item of a higher level does not displace
        // a paying one.
        if (item.Paid->PaymentPerMonth() > 0.0 && (best == nullptr || item.Item->Level() >= best->Item->Level())) {
            best = &item;
        }
    }
    return best != nullptr ? best->Share() : nullptr;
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
    // Looked up before the next line, which moves paid away.
    const auto since = m_ActivationTime->GetActivationTime(paid->Name());
    return {std::make_shared<InventoryPayment>(std::move(paid), since)};
}

}  // namespace PaymentsSystem
