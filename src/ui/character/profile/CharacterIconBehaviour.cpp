/*
 * Looks up the sprite for the character's model and tag and shows it on the image.
 */
#include "ui/character/profile/CharacterIconBehaviour.h"

#include "ui/character/profile/CharacterIcon.h"

namespace GameView {

void CharacterIconBehaviour::Start() {
    if (!m_CharacterInfoProvider || !m_Image) {
        return;
    }
    const CharacterIcon icon{m_CharacterInfoProvider->GetValue(), m_Tag};
    const std::string sprite = m_Atlas ? m_Atlas->GetSprite(icon) : std::string();
    m_Image->SetSprite(sprite);
    // The name is empty without an atlas or a matching sprite, and the image is then hidden.
    m_Image->SetEnabled(!sprite.empty());
}

}  // namespace GameView
