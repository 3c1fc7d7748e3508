#include "ui/items/activation/CoreItemActivationBehaviour.h"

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
    auto* activation = button.GetGameObject().AddComponent<CoreItemActivationBehaviour>();
    button.OnClick.AddListener([activation] { activation->Activate(); });
}

}  // namespace ItemsView
