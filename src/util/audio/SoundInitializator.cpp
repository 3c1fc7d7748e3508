/*
 * Without a controller the start does nothing; otherwise the controller receives a copy of
 * m_Sounds.
 */
#include "util/audio/SoundInitializator.h"

namespace Quenby::Audio {

void SoundInitializator::Start() {
    if (m_Controller != nullptr) {
        m_Controller->Init(m_Sounds, m_AudioMixerGroup);
    }
}

}  // namespace Quenby::Audio
