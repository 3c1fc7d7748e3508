/*
 * Takes the portrait from the injected provider, or the default set on the component when there is
 * none.
 */
#include "ui/character/portrait/PortraitProviderBehaviour.h"

namespace CharacterViewIntegration {

CharacterView::Portrait PortraitProviderBehaviour::GetValue() {
    if (!m_PortraitProvider) {
        return m_DefaultValue;
    }
    CharacterView::Portrait portrait = m_PortraitProvider->GetValue();
    if (m_OverrideMood) {
        // Changes the local copy only; every other part stays as the provider gave it.
        portrait.Mood = m_DefaultValue.Mood;
    }
    return portrait;
}

}  // namespace CharacterViewIntegration
