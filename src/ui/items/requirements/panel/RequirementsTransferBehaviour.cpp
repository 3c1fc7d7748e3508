/*
 * Looks for the missing requirement when the item is set, to decide whether the button shows, and
 * again on each tap, to act on the state of that moment. A tap then either shows a hint beside the
 * button or closes the panel, opens the location and looks for the cell to hang the hint on. Any
 * of the injected services may be absent, and the code then does without it.
 */
#include "ui/items/requirements/panel/RequirementsTransferBehaviour.h"

#include <utility>

#include "core/speedup/PopUpHintLocation.h"
#include "ui/items/lists/ItemsListBehaviour.h"

namespace ItemsView {

void RequirementsTransferBehaviour::Init(di::Optional<GameView::GameNavigator> navigator,
                                         di::Optional<GameView::PopUpHintManager> hints,
                                         di::Optional<GameView::IDialogPresenter> presenter,
                                         di::Optional<LocalizationUtils::Localization> localization) {
    m_Navigator = std::move(navigator);
    m_Hints = std::move(hints);
    m_Presenter = std::move(presenter);
    m_Localization = std::move(localization);
}

void RequirementsTransferBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    if (m_Button) {
        // Without an item the button is hidden.
        m_Button->SetActive(m_Item && FindMissingRequirement(*m_Item).has_value());
    }
}

std::string RequirementsTransferBehaviour::HintText(const MissingRequirement& missing) const {
    const std::string description = missing.Line->Description();
    if (!m_Localization) {
        return description;
    }
    // When Format gives nothing, the line's description is shown bare, as without a localization.
    return m_Localization->Format(HintKey, {description}).value_or(description);
}

void RequirementsTransferBehaviour::Transfer() {
    if (!m_Item) {
        return;
    }
    auto missing = FindMissingRequirement(*m_Item);
    // The requirement may have been met since SetItem showed the button.
    if (!missing) {
        return;
    }
    const std::string text = HintText(*missing);
    if (!missing->Section || !m_Navigator) {
        if (m_Hints) {
            m_Hints->Show(text, &GetRectTransform(), GameView::PopUpHintLocation::Up, true);
        }
        return;
    }
    // The panel goes first: the hint hides whenever a dialog opens, and this one is in the way.
    if (m_Presenter) {
        m_Presenter->Close();
    }
    const GameView::InventoryGameLocation location =
        GameView::MakeInventoryLocation(*missing->Section, missing->Item);
    // Must come before ShownCell, which searches the layer this opens.
    m_Navigator->Layers().OpenLocation(location);
    if (!m_Hints) {
        return;
    }
    // Under the cell, so the item it names stays in sight.
    if (engine::GameObject* cell = ShownCell(location)) {
        m_Hints->Show(text, &cell->GetRectTransform(), GameView::PopUpHintLocation::Bottom, false);
    } else {
        m_Hints->Show(text);
    }
}

engine::GameObject* RequirementsTransferBehaviour::ShownCell(
    const GameView::InventoryGameLocation& location) const {
    // m_Navigator is used unchecked: Transfer calls this only after its own null check.
    engine::RectTransform* layer = m_Navigator->Layers().GetCreatedLayer(location.Layer());
    auto* list =
        layer ? layer->GetGameObject().GetComponentInChildren<ItemsListView::ItemsLazyList>() : nullptr;
    if (!list) {
        return nullptr;
    }
    for (int i = 0; i < list->GetItemsCount(); ++i) {
        const ItemPtr& key = list->GetItems()[i].Key;
        if (key && key->Name() == location.Item()) {
            engine::GameObject* cell = list->GetItem(i);
            // The first item of that name settles the search: if its cell is absent or inactive,
            // the hint is shown with no anchor.
            return cell && cell->IsActiveInHierarchy() ? cell : nullptr;
        }
    }
    return nullptr;
}

}  // namespace ItemsView
