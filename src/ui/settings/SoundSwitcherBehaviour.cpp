/*
 * Keeps the saved flags, the audio controllers and the two drawn switches in step: showing the
 * screen draws the switches from the controllers, and a toggle flips the flag, passes it to the
 * controller and then slides the switch.
 */
#include "ui/settings/SoundSwitcherBehaviour.h"

#include <utility>

namespace GameView {

void SoundSwitcherBehaviour::Init(di::Optional<Quenby::Audio::SoundState> state,
                                  di::Optional<Quenby::Audio::SoundController> sound,
                                  di::Optional<Quenby::Audio::MusicController> music) {
    m_State = std::move(state);
    m_Sound = std::move(sound);
    m_Music = std::move(music);
}

void SoundSwitcherBehaviour::OnEnable() {
    if (m_SoundSwitcher && m_Sound) {
        m_SoundSwitcher->Set(m_Sound->IsEnabled());
    }
    if (m_MusicSwitcher && m_Music) {
        m_MusicSwitcher->Set(m_Music->IsEnabled());
    }
}

void SoundSwitcherBehaviour::SwitchSound() {
    if (!m_State) {
        return;
    }
    // The new value comes from the stored flag, so nothing toggles without a state, while a
    // missing controller or switch skips just its own step.
    m_State->SoundEnabled = !m_State->SoundEnabled;
    if (m_Sound) {
        m_Sound->EnableSound(m_State->SoundEnabled);
    }
    if (m_SoundSwitcher) {
        m_SoundSwitcher->Switch();
    }
}

void SoundSwitcherBehaviour::SwitchMusic() {
    if (!m_State) {
        return;
    }
    m_State->MusicEnabled = !m_State->MusicEnabled;
    if (m_Music) {
        m_Music->EnableMusic(m_State->MusicEnabled);
    }
    if (m_MusicSwitcher) {
        m_MusicSwitcher->Switch();
    }
}

}  // namespace GameView
