/*
 * Moves coins on the shared balance as one-time paid items come and go; other items leave it
 * untouched.
 */
#include "core/items/processors/OneTimePaidItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IBalance.h"
#include "core/items/IItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "values/Assert.h"

namespace GameCore {

OneTimePaidItemsProcessor::OneTimePaidItemsProcessor(std::shared_ptr<IBalance> balance)
    : m_Balance(std::move(balance)) {
    DebugUtils::Assert::IsNotNull(m_Balance.get());
}

void OneTimePaidItemsProcessor::Activate(const ItemPtr& item) {
    const auto paid = std::dynamic_pointer_cast<const IOneTimePaidItem>(item);
    // Free items cause no balance call at all.
    if (paid && paid->OneTimePayment() > 0) {
        m_Balance->Spend(paid->OneTimePayment());
    }
}

void OneTimePaidItemsProcessor::Deactivate(const ItemPtr& item) {
    const auto paid = std::dynamic_pointer_cast<const IOneTimePaidItem>(item);
    // The refund is the item's own figure and is not worked out from the price, so the two may
    // differ.
    if (paid && paid->RefoundPayment() > 0) {
        m_Balance->Add(paid->RefoundPayment());
    }
}

}  // namespace GameCore
