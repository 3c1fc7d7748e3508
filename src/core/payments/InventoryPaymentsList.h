#pragma once

#include <memory>
#include <string>

#include "core/items/ActivationTime.h"
#include "core/items/Inventory.h"
#include "core/payments/IPaymentsList.h"

namespace PaymentsSystem {

// The monthly payment of one held item, read from the item when asked.
class InventoryPayment final : public IPayment {
public:
    static constexpr std::chrono::days ItemPeriod{30};

    InventoryPayment(std::shared_ptr<const GameCore::IMonthlyPaidItem> item, GameCore::GameDate sinceDate);

    const std::string& Name() const override { return m_Item->Name(); }
    GameCore::GameDate SinceDate() const override { return m_SinceDate; }
    std::chrono::days Period() const override { return ItemPeriod; }
    ProjectUtils::BigNumber GetValue() const override { return m_Item->PaymentPerMonth(); }

private:
    std::shared_ptr<const GameCore::IMonthlyPaidItem> m_Item;
    GameCore::GameDate m_SinceDate;
};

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
    std::shared_ptr<const GameCore::ActivationTime> m_ActivationTime;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
    PaymentType m_Type;
};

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
