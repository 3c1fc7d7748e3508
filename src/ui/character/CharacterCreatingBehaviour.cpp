/*
 * Holds at most one character and passes portraits on to it. A mood or clothes value given while
 * there is none is remembered and laid over later portraits; with a character present it goes
 * straight to that character. The factory decides when a change of portrait needs a new one.
 */
#include "ui/character/CharacterCreatingBehaviour.h"

#include "engine/GameObject.h"

namespace CharacterView {

void CharacterCreatingBehaviour::Set(const Portrait& portrait) {
    if (!m_Factory) {
        return;
    }
    Portrait p = portrait;
    if (m_Mood) {
        p.Mood = *m_Mood;
    }
    if (m_Clothes) {
        p.Clothes = *m_Clothes;
    }
    if (!m_Character || m_Factory->ShouldRecreate(m_Type, m_CurrentPortrait, p)) {
        Clear();
        m_Character = m_Factory->Create(m_Type, p);
        if (m_Character) {
            // Made at the scene's root; it keeps its local placement, so it sits at this origin.
            engine::RectTransform& anchor = m_Character->GetAnchor();
            anchor.GetGameObject().SetParent(&GetGameObject(), false);
        }
    }
    // Stored even when no character could be made; it serves as the previous portrait in the next
    // ShouldRecreate.
    m_CurrentPortrait = p;
    if (m_Character) {
        m_Character->Set(p);
    }
}

void CharacterCreatingBehaviour::Set(Mood mood) {
    if (m_Character) {
        m_Character->Set(mood);
    } else {
        m_Mood = mood;
    }
}

void CharacterCreatingBehaviour::Set(const std::string& clothes) {
    if (m_Character) {
        m_Character->Set(clothes);
    } else {
        m_Clothes = clothes;
    }
}

void CharacterCreatingBehaviour::Clear() {
    if (!m_Character) {
        return;
    }
    engine::GameObject& object = m_Character->GetAnchor().GetGameObject();
    m_Character = nullptr;
    object.DestroyImmediate();
}

}  // namespace CharacterView
