#include "util/layout/PanelResizerBehaviour.h"

#include <algorithm>
#include <cmath>

namespace ProjectUtils {

void PanelResizerBehaviour::OnEnable() {
    if (m_Content == nullptr || m_Panel == nullptr) {
        return;
    }
    m_PrevContentHeight = m_Content->GetRect().Height;
    Resize();
}

void PanelResizerBehaviour::Update(float) {
    if (m_Content == nullptr || m_Panel == nullptr) {
        return;
    }
    float height = m_Content->GetRect().Height;
    if (height != m_PrevContentHeight) {
        m_PrevContentHeight = height;
        Resize();
    }
}

void PanelResizerBehaviour::Resize() {
    float height = std::nearbyint(std::max(m_MinHeight, m_PrevContentHeight + m_DeltaHeight));
    // The size with the current anchors: what the anchors already span is not part of the delta.
    float anchored =
        m_Panel->GetParentRect().Height * (m_Panel->GetAnchorMax().Y - m_Panel->GetAnchorMin().Y);
    engine::Vector2 delta = m_Panel->GetSizeDelta();
    m_Panel->SetSizeDelta({delta.X, height - anchored});
}

}  // namespace ProjectUtils
