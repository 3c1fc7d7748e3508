#include "ui/items/layers/LayersBackButtonBehaviour.h"

#include <optional>

namespace GameView {

void LayersBackButtonBehaviour::Refresh() {
    if (!m_Button) {
        return;
    }
    const std::optional<GameLayer> layer = m_Layers ? m_Layers->GetCurrentLayer() : std::nullopt;
    // The slot machine leaves through its own button, which first offers a waiting cash back.
    const bool shown = layer.has_value() && *layer != GameLayer::Slots;
    if (m_Button->IsActiveSelf() != shown) {
        m_Button->SetActive(shown);
    }
}

}  // namespace GameView
