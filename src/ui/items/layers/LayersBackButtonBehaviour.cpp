#include "ui/items/layers/LayersBackButtonBehaviour.h"

namespace GameView {

void LayersBackButtonBehaviour::Refresh() {
    if (!m_Button) {
        return;
    }
    const bool layerOpen = m_Layers && m_Layers->GetCurrentLayer().has_value();
    if (m_Button->IsActiveSelf() != layerOpen) {
        m_Button->SetActive(layerOpen);
    }
}

}  // namespace GameView
