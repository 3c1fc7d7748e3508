/*
 * Rebuilds the list on each call: the old cells are destroyed, then a cell is created for each
 * item and handed that item.
 */
#include "ui/achievements/BestItemsListBehaviour.h"
#include "ui/items/baseviews/ItemsHelper.h"

void BestItemsListBehaviour::SetItems(const std::vector<BestItem>& items) {
    for (engine::GameObject* cell : m_Cells) {
        cell->DestroyImmediate();
    }
    m_Cells.clear();
    // Checked after the clearing, so without a factory the list ends up empty, not stale.
    if (!m_Factory) {
        return;
    }
    const std::string path = std::string(BestItemsListInstaller::ItemResourcesPath) + m_Tag;
    for (const BestItem& item : items) {
        engine::GameObject* cell = m_Factory->Create(path, &GetGameObject());
        if (!cell) {
            continue;
        }
        m_Cells.push_back(cell);
        // The cell gets its own copy, so it does not depend on the caller's vector.
        BaseItemsView::ItemsHelper::SetItem<BestItem>(*cell, std::make_shared<const BestItem>(item));
    }
}
