#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "platform/audio/AudioOutput.h"

namespace Quenby::Audio {

enum class SoundName {
    Alert = 0,
    Click = 1,
    EducationEvent = 2,
    Item = 3,
    Item_lost = 4,
    Reward_add = 5,
    Screen_change = 6,
    Welfare = 7,
    CasinoBet = 8,
    CasinoLose = 9,
    CasinoWin = 10,
};

struct Sound {
    Audio::SoundName SoundName = Audio::SoundName::Alert;
    std::shared_ptr<const platform::AudioClip> AudioClip;
};

// The one background track. A scene asking again for the track already loaded does not restart
// it; switched off, the track stays loaded and starts again from its beginning when switched on.
class MusicController {
public:
    using Inject = di::Deps<platform::IAudioOutput>;

    explicit MusicController(std::shared_ptr<platform::IAudioOutput> output);

    bool IsEnabled() const { return m_IsEnabled; }
    void PlayMusic(std::shared_ptr<const platform::AudioClip> audioClip, std::string audioMixerGroup,
                   bool isLoop);
    void StopMusic();
    void EnableMusic(bool flag);

private:
    bool m_IsEnabled = true;
    std::shared_ptr<platform::IAudioPlayer> m_AudioSource;
};

// Short effects, each replacing the one before on its player; clicks have a player of their own,
// so that a click sounds over a longer effect.
class SoundController {
public:
    using Inject = di::Deps<platform::IAudioOutput>;

    explicit SoundController(std::shared_ptr<platform::IAudioOutput> output);

    bool IsEnabled() const { return m_IsEnabled; }
    // An effect already playing plays on.
    void EnableSound(bool flag) { m_IsEnabled = flag; }
    // A scene's sound list and mixer group; a later scene's take over.
    void Init(std::vector<Sound> sounds, const std::string& audioMixerGroup);
    void PlaySound(SoundName name);

private:
    std::shared_ptr<platform::IAudioOutput> m_Output;
    std::vector<Sound> m_Sounds;
    bool m_IsEnabled = true;
    std::shared_ptr<platform::IAudioPlayer> m_AudioSource;
    std::shared_ptr<platform::IAudioPlayer> m_ClickAudioSource;
};

}  // namespace Quenby::Audio
