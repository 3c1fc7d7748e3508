#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace platform {

// Players mixed into one mono stream of the device's rate. The device pulls the stream on its own
// thread while the game drives the players on the main thread, so both go through one lock.
class AudioMixer : public IAudioOutput {
public:
    explicit AudioMixer(int sampleRate = 44100);
    ~AudioMixer() override;

    int GetSampleRate() const { return m_SampleRate; }
    std::shared_ptr<IAudioPlayer> CreatePlayer() override;

    // Fills out with the sum of the playing players, clipped to [-1, 1]; clips of another rate are
    // stepped through at theirs.
    void Mix(std::span<float> out);

private:
    struct Voice;
    class Player;
    struct Shared;

    int m_SampleRate;
    std::shared_ptr<Shared> m_Shared;
};

}  // namespace platform
