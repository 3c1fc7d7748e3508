/*
 * Holds one player and decides which clip it carries and whether it runs. PlayMusic and StopMusic
 * change the loaded clip, while EnableMusic starts or stops the clip already there. A clip set
 * while music is off is therefore kept silent and played when the switch goes on.
 */
#include "util/audio/MusicController.h"

#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace Quenby::Audio {

MusicController::MusicController(std::shared_ptr<platform::IAudioOutput> output)
    : m_AudioSource(output != nullptr ? output->CreatePlayer() : nullptr) {}

void MusicController::PlayMusic(std::shared_ptr<const platform::AudioClip> audioClip,
                                std::string audioMixerGroup, bool isLoop) {
    if (audioClip == nullptr || m_AudioSource == nullptr || m_AudioSource->GetClip() == audioClip) {
        return;
    }
    m_AudioSource->SetClip(std::move(audioClip));
    m_AudioSource->SetMixerGroup(std::move(audioMixerGroup));
    m_AudioSource->SetLoop(isLoop);
    if (m_IsEnabled) {
        m_AudioSource->Play();
    }
}

void MusicController::StopMusic() {
    if (m_AudioSource == nullptr) {
        return;
    }
    if (m_IsEnabled) {
        m_AudioSource->Stop();
    }
    // Unloading the clip lets a later PlayMusic of this same track get past its equality check.
    m_AudioSource->SetClip(nullptr);
    m_AudioSource->SetMixerGroup({});
}

void MusicController::EnableMusic(bool flag) {
    if (flag == m_IsEnabled) {
        return;
    }
    m_IsEnabled = flag;
    if (m_AudioSource == nullptr || m_AudioSource->GetClip() == nullptr) {
        return;
    }
    if (flag) {
        m_AudioSource->Play();
    } else {
        m_AudioSource->Stop();
    }
}

}  // namespace Quenby::Audio
