/*
 * Chooses between the sell button and the check mark from the inventory and the state resolver.
 * SetItem refreshes at once, and UpdateView works out both flags afresh on each call.
 */
#include "ui/items/actions/sell/CoreItemSellButtonVisibilityBehaviour.h"

namespace ItemsView {

void CoreItemSellButtonVisibilityBehaviour::Init(di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher,
                                                 di::Optional<GameCore::SellItemsStateResolver> stateResolver,
                                                 di::Optional<GameCore::Inventory> inventory) {
    m_Dispatcher = std::move(dispatcher);
    m_StateResolver = std::move(stateResolver);
    m_Inventory = std::move(inventory);
}

void CoreItemSellButtonVisibilityBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    UpdateView(false);
}

void CoreItemSellButtonVisibilityBehaviour::UpdateView(bool) {
    if (!m_Item) {
        return;
    }
    const bool held = m_Inventory && m_Inventory->HasItem(m_Item->Name());
    // Starts from held, so the resolver is asked only about items in the inventory.
    const bool sellable = held && m_StateResolver && m_StateResolver->CouldBeSold(m_Item->Name());
    if (m_SellButton) {
        m_SellButton->SetActive(sellable);
    }
    if (m_CheckIcon) {
        // An item not held hides both objects; a held one shows one of them, the check mark if
        // there is no resolver.
        m_CheckIcon->SetActive(held && !sellable);
    }
}

}  // namespace ItemsView
