/*
 * Puts the icon and caption of the given design on the button, turning one caption on and the
 * other off; it raises no click notice, so a click handler can call SwitchIcon without setting
 * itself off again.
 */
#include "meta/scene/DesignButton.h"

namespace Meta::UI {

void DesignButton::ShowCaption(bool interior) {
    if (m_InteriorText) {
        m_InteriorText->GetGameObject().SetActive(interior);
    }
    if (m_ExteriorText) {
        m_ExteriorText->GetGameObject().SetActive(!interior);
    }
}

void DesignButton::SwitchIcon(RocketDesign design) {
    switch (design) {
        case RocketDesign::Interior:
            SetIcon(m_InteriorIcon);
            ShowCaption(true);
            break;
        case RocketDesign::Exterior:
            SetIcon(m_ExteriorIcon);
            ShowCaption(false);
            break;
    }
}

}  // namespace Meta::UI
