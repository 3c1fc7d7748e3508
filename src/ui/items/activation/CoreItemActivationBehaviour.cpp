/*
 * Forwards button taps to the shared user action, with the item held here and this object's rect
 * as the source.
 */
#include "ui/items/activation/CoreItemActivationBehaviour.h"

#include "engine/widgets/Button.h"

namespace ItemsView {

void CoreItemActivationBehaviour::Activate() {
    if (m_Item && m_UserAction) {
        m_UserAction->Activate(m_Item, &GetRectTransform());
    }
}

void CoreItemActivationBehaviour::ActivateFromDialog() {
    if (m_Item && m_UserAction) {
        m_UserAction->ActivateFromDialog(m_Item, &GetRectTransform());
    }
}

void WireTakeButton(engine::widgets::Button& button) {
    engine::GameObject& object = button.GetGameObject();
    // The new component has no item yet; until SetItem gives it one, a tap does nothing.
    auto* activation = object.AddComponent<CoreItemActivationBehaviour>();
    // The component captured by raw pointer sits on the same object whose lifetime the listener is
    // given.
    button.OnClick.AddListener(object.GetLifetime(), [activation] { activation->Activate(); });
}

}  // namespace ItemsView
