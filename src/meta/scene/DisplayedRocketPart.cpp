/*
 * Chooses between a section's picture and its silhouette from the sprite name and two flags, with
 * each setter leading to UpdateRenderers. The silhouette is switched on only when both flags are
 * set and the name is empty.
 */
#include "meta/scene/DisplayedRocketPart.h"

#include <utility>

namespace Meta::UI {

DisplayedRocketPart::DisplayedRocketPart(DisplayedRocketPartInfo info) : m_Info(info) {}

void DisplayedRocketPart::SetSprite(std::string sprite) {
    m_Sprite = std::move(sprite);
    UpdateRenderers();
}

void DisplayedRocketPart::AllowToShowSilhouette(bool isAllowed) {
    // An unchanged flag is skipped, because each refresh with a picture raises the sprite notice
    // again.
    if (m_SilhouetteAllowed != isAllowed) {
        m_SilhouetteAllowed = isAllowed;
        UpdateRenderers();
    }
}

void DisplayedRocketPart::SetAvailableInDesign(bool isAvailable) {
    if (m_AvailableInDesign != isAvailable) {
        m_AvailableInDesign = isAvailable;
        UpdateRenderers();
    }
}

void DisplayedRocketPart::UpdateRenderers() {
    if (m_Info.SilhouetteRnd) {
        m_Info.SilhouetteRnd->GetGameObject().SetActive(m_SilhouetteAllowed && m_AvailableInDesign &&
                                                        m_Sprite.empty());
    }
    if (!m_Info.MainSpriteRnd) {
        return;
    }
    if (m_Sprite.empty()) {
        m_Info.MainSpriteRnd->GetGameObject().SetActive(false);
        return;
    }
    m_Info.MainSpriteRnd->GetGameObject().SetActive(true);
    m_Info.MainSpriteRnd->SetSprite(m_Sprite);
    // Also reached when only a flag changed, so listeners must accept a repeat for the same
    // picture.
    m_OnSpriteChange.Raise(this);
}

}  // namespace Meta::UI
