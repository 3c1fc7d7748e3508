#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "platform/audio/AudioOutput.h"

namespace Quenby::Audio {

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

}  // namespace Quenby::Audio
