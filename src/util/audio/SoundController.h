#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "platform/audio/AudioOutput.h"
#include "util/audio/Sound.h"
#include "util/audio/SoundName.h"

namespace Quenby::Audio {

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
