/*
 * Records when items are taken and when their payment ends. Activation dates the new item and,
 * where a category pays for its newest item, books the one before it as ended; deactivation books
 * the item itself and then drops its date.
 */
#include "core/items/activation/ActivationTimeItemsProcessor.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/items/CategoryInfo.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "values/Assert.h"

namespace GameCore {

ActivationTimeItemsProcessor::ActivationTimeItemsProcessor(std::shared_ptr<ActivationTime> activationTime,
                                                           std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                                                           std::shared_ptr<const Inventory> inventory)
    : m_ActivationTime(std::move(activationTime)),
      m_PrevPaymentInfo(std::move(prevPaymentInfo)),
      m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_ActivationTime.get());
    DebugUtils::Assert::IsNotNull(m_PrevPaymentInfo.get());
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

void ActivationTimeItemsProcessor::Activate(const ItemPtr& item) {
    m_ActivationTime->AddActivationTime(item->Name());
    // Of the categories paid by their newest item, the one before stops paying now.
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(item->Category());
    if (!info || info->Payment != ItemsDefinition::CategoryPayment::Newest) {
        return;
    }
    const std::vector<InventoryItemPtr> held = m_Inventory->GetItemsInCategory(item->Category());
    if (held.empty()) {
        return;
    }
    // The list's size means the item is not in it, and the last one held then counts as the
    // previous. With A and B held, C gets index 2 whether or not it has already been added at the
    // end, so B is booked either way.
    std::size_t index = held.size();
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i]->Name() == item->Name()) {
            index = i;
            break;
        }
    }
    if (index == 0) {
        return;
    }
    const InventoryItemPtr& previous = held[index - 1];
    // Only the booking is made here; the earlier item keeps its own activation date.
    m_PrevPaymentInfo->AddDeactivatedItem(*previous, m_ActivationTime->GetActivationTime(previous->Name()));
}

void ActivationTimeItemsProcessor::Deactivate(const ItemPtr& item) {
    // The start date has to be read before the next line removes it, or the entry would begin at
    // MinGameDate.
    m_PrevPaymentInfo->AddDeactivatedItem(*item, m_ActivationTime->GetActivationTime(item->Name()));
    m_ActivationTime->RemoveActivationTime(item->Name());
}

}  // namespace GameCore
