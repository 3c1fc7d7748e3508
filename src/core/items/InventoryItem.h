/*
 * Presents a catalogue record as a live item with a price, a refund and a monthly payment.
 * Everything but the refund is read straight from the shared record.
 */
#pragma once

#include <string>

#include "core/catalogue/InventoryItem.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/IOneTimePaidItem.h"

namespace GameCore {

class InventoryItem final : public IInventoryItem, public IOneTimePaidItem, public IMonthlyPaidItem {
public:
    InventoryItem(CoreItems::InventoryItemPtr item, double refoundMultiplier);

    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Item->Category; }
    std::uint32_t Level() const override { return m_Item->Level; }
    ProjectUtils::BigNumber OneTimePayment() const override { return m_Item->OneTimePayment; }
    // The refund is worked out from the price on each call: price 200 with multiplier 0.5 gives
    // 100, with 0.0 nothing.
    ProjectUtils::BigNumber RefoundPayment() const override {
        return m_Item->OneTimePayment * m_RefoundMultiplier;
    }
    ProjectUtils::BigNumber PaymentPerMonth() const override { return m_Item->PaymentPerMonth; }
    const CoreItems::InventoryItem& Record() const { return *m_Item; }

private:
    // Shared ownership keeps the strings behind Name() and Category() valid while the item lives.
    CoreItems::InventoryItemPtr m_Item;
    double m_RefoundMultiplier;
};

}  // namespace GameCore
