/*
 * Forwards the scene's clip to the shared controller with looping on; without a controller, both
 * calls do nothing.
 */
#include "util/audio/Music.h"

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

}  // namespace Quenby::Audio
