/*
 * Keeps one portrait and redraws it whenever the whole of it, its mood or its clothes are set,
 * taking sprite names from the atlas.
 */
#include "ui/character/CharacterBehaviour.h"

namespace CharacterView {

void CharacterBehaviour::Set(const Portrait& portrait) {
    m_Portrait = portrait;
    Redraw();
}

void CharacterBehaviour::Set(Mood mood) {
    m_Portrait.Mood = mood;
    Redraw();
}

void CharacterBehaviour::Set(const std::string& clothes) {
    m_Portrait.Clothes = clothes;
    Redraw();
}

void CharacterBehaviour::Show(engine::widgets::Image* image, const std::string& sprite) {
    if (!image) {
        return;
    }
    // An empty name hides the widget's whole object, and a later non-empty name turns it back on.
    image->GetGameObject().SetActive(!sprite.empty());
    image->SetSprite(sprite);
}

void CharacterBehaviour::Redraw() {
    if (!m_Atlas) {
        return;
    }
    Show(m_Head, m_Atlas->GetHeadSprite(m_Portrait));
    Show(m_Body, m_Atlas->GetBodySprite(m_Portrait));
    if (m_Background) {
        m_Background->SetActive(m_Atlas->IsBackgroundVisible(m_Portrait));
    }
}

}  // namespace CharacterView
