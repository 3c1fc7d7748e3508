/*
 * Presents a monthly paid item as a recurring payment. The start date is fixed at construction
 * while the name and amount follow the item, so a kept payment shows a new price but not a new
 * start date.
 */
#pragma once

#include <memory>
#include <string>

#include "core/items/GameDate.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/payments/IPayment.h"

namespace PaymentsSystem {

// The monthly payment of one held item, read from the item when asked.
class InventoryPayment final : public IPayment {
public:
    // The same 30 days whatever the length of the calendar month.
    static constexpr std::chrono::days ItemPeriod{30};

    InventoryPayment(std::shared_ptr<const GameCore::IMonthlyPaidItem> item, GameCore::GameDate sinceDate);

    const std::string& Name() const override { return m_Item->Name(); }
    GameCore::GameDate SinceDate() const override { return m_SinceDate; }
    std::chrono::days Period() const override { return ItemPeriod; }
    ProjectUtils::BigNumber GetValue() const override { return m_Item->PaymentPerMonth(); }

private:
    // Must not be null, since the getters dereference it without a check.
    std::shared_ptr<const GameCore::IMonthlyPaidItem> m_Item;
    GameCore::GameDate m_SinceDate;
};

}  // namespace PaymentsSystem
