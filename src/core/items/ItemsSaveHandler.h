#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/items/IDependencySet.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsState.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps the names of the held items under "Items". Loading makes each item again and puts it
// back through the root chain's Restore, so nothing is paid, refunded or rescheduled; every new
// life starts with no items.
class ItemsSaveHandler final : public SaveSystem::RecordHandler<ItemsSaveHandler, ItemsState> {
public:
    static constexpr std::string_view SaveKey = "Items";

    ItemsSaveHandler(std::shared_ptr<Inventory> inventory, std::shared_ptr<IDependencySet> dependency,
                     std::shared_ptr<const IItemsFactory> factory, std::shared_ptr<IItemsProcessor> root);

    ItemsState GetState() const { return ItemsState{m_Inventory->GetAllItemsNames()}; }
    void SetState(const std::optional<ItemsState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;
    // Drops every held item directly: nothing passes the chain, so nothing is refunded.
    void ClearState();

private:
    void Apply(const ItemsState& state);

    std::shared_ptr<Inventory> m_Inventory;
    std::shared_ptr<IDependencySet> m_Dependency;
    std::shared_ptr<const IItemsFactory> m_Factory;
    std::shared_ptr<IItemsProcessor> m_Root;
};

}  // namespace GameCore
