#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

std::shared_ptr<const AudioClip> MakeTone(std::string name, float frequency, float seconds, float volume,
                                          int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = std::move(name);
    clip->SampleRate = sampleRate;
    auto count = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
    clip->Samples.resize(count);
    // A few milliseconds of fade at both ends keep the tone from clicking.
    const float fade = 0.005f * static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float edge = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - i) / fade});
        clip->Samples[i] = volume * edge * std::sin(2.0f * std::numbers::pi_v<float> * frequency * t);
    }
    return clip;
}

}  // namespace platform
