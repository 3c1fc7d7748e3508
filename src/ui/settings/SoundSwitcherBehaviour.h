/*
 * Declares the component that joins two switch drawings to the injected audio state and
 * controllers, each of which may be absent.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/settings/SwitcherAnimation.h"
#include "util/audio/MusicController.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundState.h"

namespace GameView {

// Sound and music switches; the state is saved with the game under "SoundSettings".
class SoundSwitcherBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<SoundSwitcherBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<Quenby::Audio::SoundState>, di::Optional<Quenby::Audio::SoundController>,
                 di::Optional<Quenby::Audio::MusicController>>;
    void Init(di::Optional<Quenby::Audio::SoundState> state,
              di::Optional<Quenby::Audio::SoundController> sound,
              di::Optional<Quenby::Audio::MusicController> music);

    // Raw pointers to switches this class does not own; with a null one, toggling still changes
    // the state and the audio.
    SwitcherAnimation* m_SoundSwitcher = nullptr;
    SwitcherAnimation* m_MusicSwitcher = nullptr;

    void SwitchSound();
    void SwitchMusic();

protected:
    // Redraws on each enable, so a change made elsewhere while the object was disabled shows up.
    void OnEnable() override;

private:
    // Each may be null, so check before use.
    std::shared_ptr<Quenby::Audio::SoundState> m_State;
    std::shared_ptr<Quenby::Audio::SoundController> m_Sound;
    std::shared_ptr<Quenby::Audio::MusicController> m_Music;
};

}  // namespace GameView
