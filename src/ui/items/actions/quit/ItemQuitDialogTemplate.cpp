/*
 * Builds the quit confirmation panel and registers its builder under the template's path. The
 * builder creates a presenter and a dialog behaviour, gives the behaviour its two labels, then
 * wires the buttons: confirm goes through the behaviour, close goes straight to the presenter.
 */
#include "ui/items/actions/quit/ItemQuitDialogTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/items/actions/quit/CoreItemQuitDialogBehaviour.h"

namespace ItemsView {

namespace {

using engine::GameObject;
using GameView::PanelParts::AddBottomButton;
using GameView::PanelParts::AddCaption;

void BuildItemQuitPanel(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, {340.0f, 280.0f});
    auto* dialog = root.AddComponent<CoreItemQuitDialogBehaviour>();
    // The text comes later, from the behaviour's SetItem, so the panel is built without knowing
    // its item.
    dialog->m_MessageLabel = GameView::PanelParts::AddMessage(root, 90.0f, 24.0f);

    // Keeping the item is the main choice, on the right.
    engine::widgets::Button* confirm = AddBottomButton(root, "Confirm", 0.0f, 0.5f, "button_secondary");
    dialog->m_ConfirmLabel = AddCaption(confirm->GetGameObject(), 24);
    // Tied to the root's lifetime, because the lambda keeps a raw pointer to a component of the
    // root.
    confirm->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Confirm(); });

    engine::widgets::Button* close = AddBottomButton(root, "Close", 0.5f, 1.0f, "button");
    AddCaption(close->GetGameObject(), 24)->SetText("\xE2\x9C\x95");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

}  // namespace

void ItemQuitDialogTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildItemQuitPanel);
}

}  // namespace ItemsView
