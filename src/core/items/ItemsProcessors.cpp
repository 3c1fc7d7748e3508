/*
 * Carries out the effects of taking, dropping and restoring an item: ending rivals, storing,
 * paying, finishing courses and recording dependencies. A step casts the item to the interface it
 * works on, and an item without that interface leaves the step's state alone. The uniqueness steps
 * call back into the root chain while an activation is still running, so an ended item passes the
 * other steps' Deactivate too.
 */
#include "core/items/ItemsProcessors.h"

#include <utility>

#include "values/Assert.h"

namespace GameCore {

using ProjectUtils::BigNumber;

UniqueCategoryItemsProcessor::UniqueCategoryItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                                           std::weak_ptr<IItemsProcessor> root)
    : m_Inventory(std::move(inventory)), m_ItemsProcessor(std::move(root)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

// This has to run before the new item is stored, otherwise the lookup could find the new item
// itself and end it.
void UniqueCategoryItemsProcessor::Activate(const ItemPtr& item) {
    if (!std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        return;
    }
    if (InventoryItemPtr held = m_Inventory->GetItemInCategory(item->Category())) {
        // The drop goes through the root and not straight to the inventory, so that refunds and
        // dependency removal happen as well. If the root is already destroyed, nothing is ended.
        if (auto root = m_ItemsProcessor.lock()) {
            root->Deactivate(held);
        }
    }
}

UniqueSectionItemsProcessor::UniqueSectionItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                                         std::weak_ptr<IItemsProcessor> root)
    : m_Inventory(std::move(inventory)), m_ItemsProcessor(std::move(root)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

// Like the category step, this belongs before the storing step: a job already in the inventory
// would match its own level and section and be dropped.
void UniqueSectionItemsProcessor::Activate(const ItemPtr& item) {
    const auto sectionItem = std::dynamic_pointer_cast<const ISectionInventoryItem>(item);
    if (!sectionItem) {
        return;
    }
    auto root = m_ItemsProcessor.lock();
    if (!root) {
        return;
    }
    for (const InventoryItemPtr& held : m_Inventory->GetItemsInCategory(item->Category())) {
        const auto heldSection = std::dynamic_pointer_cast<const ISectionInventoryItem>(held);
        const bool sameLevel = held->Level() == sectionItem->Level();
        // With a main and an additional job of level 2 held, taking a main job of level 3 ends
        // both. With only the main job of level 2 held, taking the additional one of level 2 ends
        // nothing. A held item of the same level that has no section stays.
        if (!sameLevel || (heldSection && heldSection->Section() == sectionItem->Section())) {
            root->Deactivate(held);
        }
    }
}

InventoryItemsProcessor::InventoryItemsProcessor(std::shared_ptr<Inventory> inventory)
    : m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Inventory.get());
}

void InventoryItemsProcessor::Activate(const ItemPtr& item) {
    if (auto inventoryItem = std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        m_Inventory->AddItem(std::move(inventoryItem));
    }
}

// Removal goes by name, so the item passed in need not be the same object as the one held.
void InventoryItemsProcessor::Deactivate(const ItemPtr& item) {
    if (std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        m_Inventory->RemoveItem(item->Name());
    }
}

OneTimePaidItemsProcessor::OneTimePaidItemsProcessor(std::shared_ptr<IBalance> balance)
    : m_Balance(std::move(balance)) {
    DebugUtils::Assert::IsNotNull(m_Balance.get());
}

// A price of zero or less never reaches the balance.
void OneTimePaidItemsProcessor::Activate(const ItemPtr& item) {
    const auto paid = std::dynamic_pointer_cast<const IOneTimePaidItem>(item);
    if (paid && paid->OneTimePayment() > 0) {
        m_Balance->Spend(paid->OneTimePayment());
    }
}

// The refund is a value of its own, not the price: with a price of 100 and a refund of 40, taking
// and then dropping the item costs 60.
void OneTimePaidItemsProcessor::Deactivate(const ItemPtr& item) {
    const auto paid = std::dynamic_pointer_cast<const IOneTimePaidItem>(item);
    if (paid && paid->RefoundPayment() > 0) {
        m_Balance->Add(paid->RefoundPayment());
    }
}

TemporalItemsProcessor::TemporalItemsProcessor(std::shared_ptr<const IExperience> experience,
                                               std::shared_ptr<Inventory> inventory)
    : m_Experience(std::move(experience)), m_ItemsProcessor(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Experience.get());
}

// The limit is inclusive: with a duration of 6, a course is unfinished at 5 periods and finished
// at 6 or more.
bool TemporalItemsProcessor::IsFinished(const ITemporalItem& item) const {
    return m_Experience->GetPeriods(item.Name()) >= item.Duration();
}

// Taking a course again once its periods are done swaps the form in progress for the completed
// one. An unfinished course, or an item that is no course, is stored as it is.
void TemporalItemsProcessor::Activate(const ItemPtr& item) {
    ItemPtr taken = item;
    const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item);
    if (temporal && IsFinished(*temporal)) {
        // The form in progress leaves first, so that it is not held beside the completed one.
        m_ItemsProcessor.Deactivate(item);
        taken = temporal->GetCompletedItem();
    }
    m_ItemsProcessor.Activate(taken);
}

void TemporalItemsProcessor::Deactivate(const ItemPtr& item) {
    const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item);
    m_ItemsProcessor.Deactivate(temporal && IsFinished(*temporal) ? temporal->GetCompletedItem() : item);
}

// Only the form is chosen here. Unlike Activate, this removes nothing first, so the caller must
// have emptied the inventory, as the save handler does.
void TemporalItemsProcessor::Restore(const ItemPtr& item) {
    const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item);
    m_ItemsProcessor.Restore(temporal && IsFinished(*temporal) ? temporal->GetCompletedItem() : item);
}

DependentItemsProcessor::DependentItemsProcessor(std::shared_ptr<IDependencySet> dependency)
    : m_Dependency(std::move(dependency)) {
    DebugUtils::Assert::IsNotNull(m_Dependency.get());
}

// The item's name is the key, and Deactivate must find the entry under that same name.
void DependentItemsProcessor::Activate(const ItemPtr& item) {
    if (const auto dependent = std::dynamic_pointer_cast<const IDependentItem>(item)) {
        m_Dependency->Add(item->Name(), dependent->GetDependencies());
    }
}

void DependentItemsProcessor::Deactivate(const ItemPtr& item) {
    if (std::dynamic_pointer_cast<const IDependentItem>(item)) {
        m_Dependency->Remove(item->Name());
    }
}

LostItemsProcessorDecorator::LostItemsProcessorDecorator(std::shared_ptr<Inventory> lostItems,
                                                         std::shared_ptr<IItemsProcessor> itemsProcessor)
    : m_LostItems(std::move(lostItems)), m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_LostItems);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
}

void LostItemsProcessorDecorator::Deactivate(const ItemPtr& item) {
    // The cast creates a separate pointer, so moving it leaves the item valid for the call below.
    // Items that are not inventory items are not remembered but are still passed on.
    if (auto inventoryItem = std::dynamic_pointer_cast<const IInventoryItem>(item)) {
        m_LostItems->AddItem(std::move(inventoryItem));
    }
    m_ItemsProcessor->Deactivate(item);
}

}  // namespace GameCore
