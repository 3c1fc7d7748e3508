/*
 * Plays music and effects through players obtained from the output. The music player's clip is
 * itself state: while set, a track counts as loaded even with music switched off, and EnableMusic
 * uses it to decide whether there is anything to start. Effects are looked up by name in the list
 * given to Init, so PlaySound does nothing before that.
 */
#include "util/components/AudioControllers.h"

namespace Quenby::Audio {

MusicController::MusicController(std::shared_ptr<platform::IAudioOutput> output)
    : m_AudioSource(output != nullptr ? output->CreatePlayer() : nullptr) {}

void MusicController::PlayMusic(std::shared_ptr<const platform::AudioClip> audioClip,
                                std::string audioMixerGroup, bool isLoop) {
    // Compares pointers, not sound data; for the clip already loaded, a new mixer group or loop
    // flag is ignored too.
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
    // Clearing the clip lets PlayMusic start the same track again and keeps EnableMusic from
    // reviving it.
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

SoundController::SoundController(std::shared_ptr<platform::IAudioOutput> output)
    : m_Output(std::move(output)) {}

void SoundController::Init(std::vector<Sound> sounds, const std::string& audioMixerGroup) {
    if (m_Output == nullptr) {
        return;
    }
    m_AudioSource = m_Output->CreatePlayer();
    m_ClickAudioSource = m_Output->CreatePlayer();
    m_AudioSource->SetMixerGroup(audioMixerGroup);
    m_ClickAudioSource->SetMixerGroup(audioMixerGroup);
    m_Sounds = std::move(sounds);
}

void SoundController::PlaySound(SoundName name) {
    if (m_AudioSource == nullptr || !m_IsEnabled) {
        return;
    }
    for (const Sound& sound : m_Sounds) {
        if (sound.SoundName != name) {
            continue;
        }
        // The first entry with the name decides: a null clip there ends the search, even if a
        // later duplicate has one.
        if (sound.AudioClip == nullptr) {
            return;
        }
        platform::IAudioPlayer& player = name == SoundName::Click ? *m_ClickAudioSource : *m_AudioSource;
        player.SetClip(sound.AudioClip);
        player.Play();
        return;
    }
}

}  // namespace Quenby::Audio
