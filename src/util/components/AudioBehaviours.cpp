/*
 * Scene and screen components that pass their set-up data to the audio controllers; until Init has
 * given them a controller, their calls do nothing.
 */
#include "util/components/AudioBehaviours.h"

#include "engine/widgets/pointer/PointerEventData.h"

namespace Quenby::Audio {

void Music::StartMusic() {
    if (m_Controller != nullptr) {
        m_Controller->PlayMusic(m_MusicList, m_AudioMixerGroup, true);
    }
}

void Music::StopMusic() {
    if (m_Controller != nullptr) {
        m_Controller->StopMusic();
    }
}

void SoundInitializator::Start() {
    if (m_Controller != nullptr) {
        // Passes a copy of the list, so m_Sounds keeps its entries.
        m_Controller->Init(m_Sounds, m_AudioMixerGroup);
    }
}

}  // namespace Quenby::Audio

namespace SoundUtils {

void ButtonClickSoundBehaviour::Play() {
    if (m_Controller != nullptr) {
        m_Controller->PlaySound(Quenby::Audio::SoundName::Click);
    }
}

void ButtonClickSoundBehaviour::OnPointerClick(const engine::widgets::PointerEventData&) {
    // Without a target a click is silent; Play called directly skips this test.
    if (m_Target != nullptr && m_Target->GetInteractable()) {
        Play();
    }
}

}  // namespace SoundUtils
