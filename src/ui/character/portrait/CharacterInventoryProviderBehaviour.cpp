#include "ui/character/portrait/CharacterInventoryProviderBehaviour.h"

#include <utility>

namespace GameView {

void CharacterInventoryProviderBehaviour::Init(di::Optional<GameCore::Inventory> inventory,
                                               std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Inventory = std::move(inventory);
    m_Dispatcher = std::move(dispatcher);
}

CharacterInventoryProviderBehaviour::EventNode& CharacterInventoryProviderBehaviour::AddNode(
    std::string category) {
    auto node = std::make_unique<EventNode>();
    node->Category = std::move(category);
    m_Events.push_back(std::move(node));
    return *m_Events.back();
}

void CharacterInventoryProviderBehaviour::UpdateView(bool) {
    for (const auto& node : m_Events) {
        std::string name;
        if (m_Inventory) {
            if (GameCore::InventoryItemPtr item = m_Inventory->FindHighestItemInCategory(node->Category)) {
                name = item->Name();
            }
        }
        if (node->PrevItem != name) {
            node->PrevItem = name;
            node->OnItemChanged.Invoke(node->Category, name);
        }
    }
}

}  // namespace GameView
