/*
 * Turns the held items of one category into monthly payments. The total and the payment list both
 * start from PaidItems, which keeps the filtered items until the inventory's revision changes.
 * Only the choice of items is cached; their amounts are read anew on each call.
 */
#include "core/payments/InventoryPaymentsList.h"

#include <memory>
#include <string>

#include "core/items/IMonthlyPaidItem.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/payments/IPayment.h"
#include "core/payments/InventoryPayment.h"
#include "core/payments/PaymentType.h"
#include "values/Assert.h"

namespace PaymentsSystem {

using GameCore::IMonthlyPaidItem;
using ProjectUtils::BigNumber;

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

const std::vector<InventoryPaymentsList::PaidItem>& InventoryPaymentsList::PaidItems() const {
    const std::uint64_t revision = m_Inventory->GetRevision();
    // The stored revision is empty at first, and an empty optional differs from every number, so
    // the first call fills the list even at revision 0.
    if (m_PaidRevision != revision) {
        m_Paid.clear();
        for (auto& item : m_Inventory->GetItemsInCategory(m_Category)) {
            if (const auto* paid = dynamic_cast<const IMonthlyPaidItem*>(item.get())) {
                // Moving the shared pointer leaves the object where it is, so the raw pointer
                // stays valid for as long as Item is held beside it.
                m_Paid.push_back({std::move(item), paid});
            }
        }
        m_PaidRevision = revision;
    }
    // This refers to the cache itself: a later call refills it once the inventory has changed, so
    // do not keep the reference or pointers into it.
    return m_Paid;
}

BigNumber InventoryPaymentsList::GetTotalValue() const {
    BigNumber sum;
    for (const PaidItem& item : PaidItems()) {
        sum += item.Paid->PaymentPerMonth();
    }
    return sum;
}

std::vector<PaymentPtr> InventoryPaymentsList::GetPayments() const {
    std::vector<PaymentPtr> payments;
    for (const PaidItem& item : PaidItems()) {
        // The amount is tested here and not when the cache is filled, because the cache follows
        // the inventory's revision and not the prices.
        if (item.Paid->PaymentPerMonth() > 0.0) {
            const auto since = m_ActivationTime->GetActivationTime(item.Paid->Name());
            payments.push_back(std::make_shared<InventoryPayment>(item.Share(), since));
        }
    }
    return payments;
}

}  // namespace PaymentsSystem
