#pragma once

#include <memory>

#include "core/items/IMonthlyPaidItem.h"
#include "core/payments/IPayment.h"
#include "core/payments/InventoryPaymentsList.h"

namespace PaymentsSystem {

// Only one held item of the category pays: transport, where several are held at once.
class InventoryLastItemPaymentsList final : public InventoryPaymentsList {
public:
    using InventoryPaymentsList::InventoryPaymentsList;

    // The monthly cost of the one item that pays, so the total is what the settlement charges.
    ProjectUtils::BigNumber GetTotalValue() const override;
    // Of the paying items, the one of the highest level (the last among equal levels).
    std::vector<PaymentPtr> GetPayments() const override;

private:
    std::shared_ptr<const GameCore::IMonthlyPaidItem> PayingItem() const;
};

}  // namespace PaymentsSystem
