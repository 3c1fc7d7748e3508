/*
 * Looks the refund up in the inventory on each call, so it follows what is held. An empty category
 * and an item without a one-time price both fail the cast and give zero.
 */
#include "core/quit/Refound.h"

#include "core/items/IOneTimePaidItem.h"
#include "values/Assert.h"

namespace GameCore {

Refound::Refound(std::shared_ptr<const Inventory> inventory) : m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

ProjectUtils::BigNumber Refound::EvaluateRefound(std::string_view category) const {
    const auto item = m_Inventory->GetItemInCategory(category);
    const auto* paid = dynamic_cast<const IOneTimePaidItem*>(item.get());
    return paid ? paid->RefoundPayment() : ProjectUtils::BigNumber::Zero;
}

}  // namespace GameCore
