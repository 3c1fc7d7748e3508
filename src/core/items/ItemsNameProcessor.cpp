/*
 * Turns item names into items and passes them to a processor, with wrappers that announce changes,
 * make grants free or refuse a lower level. Each class holds the next step and forwards to it, so
 * behaviour depends on how they are nested. A name the factory does not know ends quietly, without
 * an error to the caller.
 */
#include "core/items/ItemsNameProcessor.h"

#include <utility>

#include "core/items/ItemsNames.h"
#include "frame/UpdateDispatcher.h"
#include "values/Assert.h"

namespace GameCore {

ItemsNameProcessor::ItemsNameProcessor(std::shared_ptr<const IItemsFactory> factory,
                                       std::shared_ptr<IItemsProcessor> processor)
    : m_Factory(std::move(factory)), m_Processor(std::move(processor)) {
    // Checks the members, since the parameters have already been moved from.
    DebugUtils::Assert::IsNotNull(m_Factory.get());
    DebugUtils::Assert::IsNotNull(m_Processor.get());
}

void ItemsNameProcessor::Activate(std::string_view itemName) {
    if (ItemPtr item = m_Factory->Create(itemName)) {
        m_Processor->Activate(item);
    }
}

void ItemsNameProcessor::Deactivate(std::string_view itemName) {
    if (ItemPtr item = m_Factory->Create(itemName)) {
        m_Processor->Deactivate(item);
    }
}

PostingItemsNameProcessor::PostingItemsNameProcessor(
    std::shared_ptr<IItemsNameProcessor> inner,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Inner(std::move(inner)), m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Inner.get());
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher.get());
}

void PostingItemsNameProcessor::Activate(std::string_view itemName) {
    m_Inner->Activate(itemName);
    // Posted after the inner call, so that the update follows the finished change. It is posted
    // for an unknown name too, as the inner processor reports nothing back, but not when the inner
    // call throws.
    m_UpdateDispatcher->Post();
}

void PostingItemsNameProcessor::Deactivate(std::string_view itemName) {
    m_Inner->Deactivate(itemName);
    m_UpdateDispatcher->Post();
}

PremiumItemsProcessor::PremiumItemsProcessor(std::shared_ptr<IBalance> balance,
                                             std::shared_ptr<IExperience> experience,
                                             std::shared_ptr<IItemsProcessor> itemsProcessor)
    : m_Balance(std::move(balance)),
      m_Experience(std::move(experience)),
      m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_Balance.get());
    DebugUtils::Assert::IsNotNull(m_Experience.get());
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor.get());
}

void PremiumItemsProcessor::Activate(const ItemPtr& item) {
    if (const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item)) {
        const std::uint32_t done = m_Experience->GetPeriods(item->Name());
        // Only the missing periods are reported: with a duration of 12 and 5 done, 7 are added.
        // The test also keeps the unsigned subtraction from wrapping when more is done than
        // needed.
        if (temporal->Duration() > done) {
            m_Experience->ReportItem(item->Name(), temporal->Duration() - done);
        }
    }
    if (const auto paid = std::dynamic_pointer_cast<const IOneTimePaidItem>(item)) {
        // Adds the price beforehand so that the chain's charge cancels it. After the chain it
        // would be too late: a balance that is too small is not charged, and the grant would then
        // leave a profit.
        m_Balance->Add(paid->OneTimePayment());
    }
    m_ItemsProcessor->Activate(item);
}

NotLowerItemsProcessor::NotLowerItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                               std::shared_ptr<IItemsProcessor> inner)
    : m_Inventory(std::move(inventory)), m_Inner(std::move(inner)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
    DebugUtils::Assert::IsNotNull(m_Inner.get());
}

void NotLowerItemsProcessor::Activate(const ItemPtr& item) {
    const auto inventoryItem = std::dynamic_pointer_cast<const IInventoryItem>(item);
    // An equal level passes, as do items that are not inventory items. Education is exempt, so a
    // course below the level held can still be granted. With Food3 held, a grant of Food2 stops
    // here silently.
    if (inventoryItem && item->Category() != ItemsDefinition::ItemsCategory::Education &&
        inventoryItem->Level() < m_Inventory->GetLevelInCategory(item->Category())) {
        return;
    }
    m_Inner->Activate(item);
}

PremiumItemsNameProcessor::PremiumItemsNameProcessor(std::shared_ptr<const IItemsFactory> factory,
                                                     std::shared_ptr<IItemsProcessor> processor)
    : m_Factory(std::move(factory)), m_Processor(std::move(processor)) {
    DebugUtils::Assert::IsNotNull(m_Factory.get());
    DebugUtils::Assert::IsNotNull(m_Processor.get());
}

void PremiumItemsNameProcessor::Activate(std::string_view itemName) {
    if (ItemPtr item = m_Factory->Create(itemName)) {
        m_Processor->Activate(item);
    }
}

}  // namespace GameCore
