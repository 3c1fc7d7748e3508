#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/items/IMonthlyPaidItem.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentType.h"

namespace PaymentsSystem {

// Every held item of one category pays (or, for jobs, earns).
class InventoryPaymentsList : public IPaymentsList {
public:
    InventoryPaymentsList(std::shared_ptr<const GameCore::ActivationTime> activationTime,
                          std::shared_ptr<const GameCore::Inventory> inventory, PaymentType type,
                          std::string category);

    PaymentType Type() const override { return m_Type; }
    const std::string& Category() const override { return m_Category; }
    ProjectUtils::BigNumber GetTotalValue() const override;
    std::vector<PaymentPtr> GetPayments() const override;

protected:
    struct PaidItem {
        GameCore::InventoryItemPtr Item;
        // The same object as Item.
        const GameCore::IMonthlyPaidItem* Paid = nullptr;

        std::shared_ptr<const GameCore::IMonthlyPaidItem> Share() const { return {Item, Paid}; }
    };
    // The held items of the category that are paid monthly, in the inventory's order. Made again
    // only when what is held changed: the monthly warnings and settlements ask every month.
    const std::vector<PaidItem>& PaidItems() const;

    std::shared_ptr<const GameCore::ActivationTime> m_ActivationTime;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
    PaymentType m_Type;

private:
    mutable std::optional<std::uint64_t> m_PaidRevision;
    mutable std::vector<PaidItem> m_Paid;
};

}  // namespace PaymentsSystem
