#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"

namespace platform {

// The desktop's sound card: a mixer pulled by the SDL audio device on its own thread. Without a
// device the game plays on silently (a warning line says so).
class SdlAudioOutput final : public IAudioOutput {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int BufferFrames = 1024;

    enum class Opening { Now, Later };

    // driver: an SDL audio driver name ("dummy" in tests); empty for SDL's choice. Opened later,
    // the device waits for Open: sounds played before then start once it is open.
    explicit SdlAudioOutput(const std::string& driver = {}, Opening opening = Opening::Now);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the device once; later calls do nothing.
    void Open();
    bool IsOpen() const { return m_Device != 0; }
    std::shared_ptr<IAudioPlayer> CreatePlayer() override { return m_Mixer.CreatePlayer(); }

private:
    static void Pull(void* self, std::uint8_t* stream, int length);

    AudioMixer m_Mixer{SampleRate};
    std::string m_Driver;
    bool m_Opened = false;
    std::uint32_t m_Device = 0;
    bool m_SubsystemStarted = false;
};

}  // namespace platform
