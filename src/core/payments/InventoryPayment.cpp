/*
 * Takes a share in the item, so the payment stays readable even after the inventory lets the item
 * go.
 */
#include "core/items/GameDate.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/payments/InventoryPayment.h"

#include <memory>

namespace PaymentsSystem {

using GameCore::IMonthlyPaidItem;

InventoryPayment::InventoryPayment(std::shared_ptr<const IMonthlyPaidItem> item, GameCore::GameDate sinceDate)
    : m_Item(std::move(item)), m_SinceDate(sinceDate) {}

}  // namespace PaymentsSystem
