#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IDependencySet.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

struct ItemsState {
    // Held item names in inventory order.
    std::vector<std::string> Items;
};

// By hand, so that members keep their order for every JSON type; a missing member keeps its default.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const ItemsState& state) {
    json = BasicJsonType::object();
    json["Items"] = state.Items;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, ItemsState& state) {
    state.Items = json.value("Items", std::vector<std::string>());
}

// Keeps the names of the held items under "Items". Loading makes each item again and puts it
// back through the root chain's Restore, so nothing is paid, refunded or rescheduled; every new
// life starts with no items.
class ItemsSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Items";

    ItemsSaveHandler(std::shared_ptr<Inventory> inventory, std::shared_ptr<IDependencySet> dependency,
                     std::shared_ptr<const IItemsFactory> factory, std::shared_ptr<IItemsProcessor> root);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

    ItemsState GetState() const { return ItemsState{m_Inventory->GetAllItemsNames()}; }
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
