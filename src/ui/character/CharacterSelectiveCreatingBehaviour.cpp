/*
 * Passes each portrait to the animated or the static creator, clearing the other one first so that
 * two characters do not overlap.
 */
#include "ui/character/CharacterSelectiveCreatingBehaviour.h"

namespace CharacterView {

// Availability is asked on every call, so a bundle loaded later takes effect with the next
// portrait.
void CharacterSelectiveCreatingBehaviour::Set(const Portrait& portrait) {
    if (m_AnimatedCharacter && m_Info && m_Info->IsAnimatingCharacterAvailable()) {
        if (m_StaticCharacter) {
            m_StaticCharacter->Clear();
        }
        m_AnimatedCharacter->Set(portrait);
    } else if (m_StaticCharacter) {
        if (m_AnimatedCharacter) {
            m_AnimatedCharacter->Clear();
        }
        m_StaticCharacter->Set(portrait);
    }
}

}  // namespace CharacterView
