/*
 * Plays the click sound on a pointer click when the target selectable can be pressed; without a
 * target or controller it stays silent.
 */
#include "util/audio/ButtonClickSoundBehaviour.h"

#include "engine/widgets/pointer/PointerEventData.h"
#include "util/audio/SoundName.h"

namespace SoundUtils {

void ButtonClickSoundBehaviour::Play() {
    if (m_Controller != nullptr) {
        m_Controller->PlaySound(Quenby::Audio::SoundName::Click);
    }
}

void ButtonClickSoundBehaviour::OnPointerClick(const engine::widgets::PointerEventData&) {
    if (m_Target != nullptr && m_Target->GetInteractable()) {
        Play();
    }
}

}  // namespace SoundUtils
