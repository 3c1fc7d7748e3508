/*
 * Looks up an effect by name in the scene's list and plays its clip on one of two players. Init
 * has to come before PlaySound, since it creates the players and stores the list; until then
 * PlaySound returns at once.
 */
#include "util/audio/SoundController.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "util/audio/Sound.h"
#include "util/audio/SoundName.h"

namespace Quenby::Audio {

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
        // The first entry with the name decides: a null clip ends the search even if a later entry
        // has one.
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
