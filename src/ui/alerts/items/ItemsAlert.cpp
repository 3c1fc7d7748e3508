/*
 * Answers what the items dialog needs from two sources: the fire state, which counts months while
 * a dependency is missing, and the inventory of items already lost. Nothing is cached, so each
 * answer follows the current state. The lost items keep the alert active until ResetLostItems()
 * empties them, so they have to be read before that call.
 */
#include "ui/alerts/items/ItemsAlert.h"

#include <string>

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameView {

namespace {

// Makes new cells from the name and category alone, in the order given; an empty list gives no
// cells.
std::vector<ItemsView::ItemPtr> ToCells(const std::vector<GameCore::InventoryItemPtr>& items) {
    std::vector<ItemsView::ItemPtr> cells;
    cells.reserve(items.size());
    for (const GameCore::InventoryItemPtr& item : items) {
        cells.push_back(std::make_shared<ItemsView::Item>(item->Name(), item->Category()));
    }
    return cells;
}

}  // namespace

ItemsAlert::ItemsAlert(std::shared_ptr<const GameCore::FireState> fireState,
                       std::shared_ptr<const GameCore::Inventory> inventory,
                       std::shared_ptr<GameCore::Inventory> lostItems)
    : m_FireState(std::move(fireState)),
      m_Inventory(std::move(inventory)),
      m_LostItems(std::move(lostItems)) {
    DebugUtils::Assert::IsNotNull(m_FireState);
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_LostItems);
}

std::uint32_t ItemsAlert::GetLevel() const {
    // Waiting lost items outrank a running count: with 3 safe months the level is 4, whatever
    // Periods() says.
    if (m_LostItems->HasItems()) {
        return m_FireState->SafePeriods() + 1;
    }
    if (m_FireState->HasAlert()) {
        // The added 1 keeps an alert with 0 months counted apart from the 0 that means no alert.
        return m_FireState->Periods() + 1;
    }
    return 0;
}

std::uint32_t ItemsAlert::GetPeriods() const {
    if (!m_FireState->HasAlert()) {
        return 0;
    }
    const std::uint32_t safe = m_FireState->SafePeriods();
    const std::uint32_t periods = m_FireState->Periods();
    // With 3 safe months, 1 counted leaves 3 and 3 counted leave 1. Past that the result is 0,
    // because the unsigned subtraction would wrap to a huge number.
    return safe >= periods ? safe - periods + 1 : 0;
}

bool ItemsAlert::IsActive() const {
    return m_LostItems->HasItems() || m_FireState->HasAlert();
}

std::vector<ItemsView::ItemPtr> ItemsAlert::GetLostItems() const {
    return ToCells(m_LostItems->GetAllItems());
}

std::vector<ItemsView::ItemPtr> ItemsAlert::GetRequiredItems() const {
    std::vector<ItemsView::ItemPtr> cells;
    for (const GameCore::Dependency& dependency : m_FireState->GetMissingDependenciesAndLevels()) {
        // A missing dependency is not a held item, so its name is put together from category and
        // level.
        cells.push_back(std::make_shared<ItemsView::Item>(
            dependency.Category + std::to_string(dependency.Level), dependency.Category));
    }
    return cells;
}

std::vector<ItemsView::ItemPtr> ItemsAlert::GetInjuredItems() const {
    if (!m_FireState->HasAlert()) {
        return {};
    }
    return ToCells(m_Inventory->GetItemsInCategory(ItemsDefinition::ItemsCategory::Job));
}

void ItemsAlert::ResetLostItems() {
    m_LostItems->Clear();
}

}  // namespace GameView
