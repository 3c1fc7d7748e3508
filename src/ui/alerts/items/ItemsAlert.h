#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/dismissal/FireState.h"
#include "core/items/Inventory.h"
#include "ui/items/model/Item.h"

namespace GameView {

// A held job whose dependencies are missing, counted towards the dismissal, and the items a
// dismissal has taken away, waiting to be shown.
class ItemsAlert {
public:
    ItemsAlert(std::shared_ptr<const GameCore::FireState> fireState,
               std::shared_ptr<const GameCore::Inventory> inventory,
               std::shared_ptr<GameCore::Inventory> lostItems);

    // The safe months + 1 while lost items wait; the months counted + 1 while something is missing.
    std::uint32_t GetLevel() const;
    // The months left before the dismissal; 0 when none is coming.
    std::uint32_t GetPeriods() const;
    bool IsActive() const;

    std::vector<ItemsView::ItemPtr> GetLostItems() const;
    // Each missing dependency by its level name ("Transport2").
    std::vector<ItemsView::ItemPtr> GetRequiredItems() const;
    // The held jobs while something they need is missing.
    std::vector<ItemsView::ItemPtr> GetInjuredItems() const;
    void ResetLostItems();

private:
    std::shared_ptr<const GameCore::FireState> m_FireState;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<GameCore::Inventory> m_LostItems;
};

}  // namespace GameView
