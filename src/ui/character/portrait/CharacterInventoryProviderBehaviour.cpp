/*
 * Tells listeners the name of the best held item in each node's category. A view update first
 * compares the inventory's revision and the node count with those of the last pass, then looks up
 * each node and invokes its event only if the name differs from the one last reported.
 */
#include "ui/character/portrait/CharacterInventoryProviderBehaviour.h"

#include <utility>

namespace GameView {

void CharacterInventoryProviderBehaviour::Init(di::Optional<GameCore::Inventory> inventory,
                                               std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Inventory = std::move(inventory);
    m_Dispatcher = std::move(dispatcher);
    // A newly given inventory may have the same revision number as the old one, so the next update
    // must not skip its pass.
    m_SeenRevision.reset();
}

CharacterInventoryProviderBehaviour::EventNode& CharacterInventoryProviderBehaviour::AddNode(
    std::string category) {
    auto node = std::make_unique<EventNode>();
    node->Category = std::move(category);
    m_Events.push_back(std::move(node));
    return *m_Events.back();
}

void CharacterInventoryProviderBehaviour::UpdateView(bool) {
    if (m_Inventory && m_SeenRevision == m_Inventory->GetRevision() && m_SeenNodes == m_Events.size()) {
        return;
    }
    // Taken before the pass: a listener that changes the inventory gets a pass of its own.
    const std::optional<std::uint64_t> revision =
        m_Inventory ? std::optional<std::uint64_t>(m_Inventory->GetRevision()) : std::nullopt;
    const std::size_t nodes = m_Events.size();
    for (const auto& node : m_Events) {
        std::string name;
        if (m_Inventory) {
            if (GameCore::InventoryItemPtr item = m_Inventory->FindHighestItemInCategory(node->Category)) {
                name = item->Name();
            }
        }
        // An unset PrevItem differs even from an empty name, so a node's first pass reports it
        // although nothing is held.
        if (node->PrevItem != name) {
            node->PrevItem = name;
            node->OnItemChanged.Invoke(node->Category, name);
        }
    }
    m_SeenRevision = revision;
    m_SeenNodes = nodes;
}

}  // namespace GameView
