/*
 * Builds clips in memory from sines and noise, computing the samples one by one. MakeTone makes a
 * single steady pitch, while MakeSteps appends several stretches to one clip, with a glide, a
 * decay or noise in each. Both shape the edges with the same kind of linear fade, and both return
 * the clip as const so that players can share it.
 */
#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

std::shared_ptr<const AudioClip> MakeTone(std::string name, float frequency, float seconds, float volume,
                                          int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = std::move(name);
    clip->SampleRate = sampleRate;
    // A negative length counts as 0 and gives an empty clip; a fraction of a sample is cut off.
    auto count = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
    clip->Samples.resize(count);
    // A few milliseconds of fade at both ends keep the tone from clicking.
    const float fade = 0.005f * static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // The smallest of full level, fade-in and fade-out wins. At 8000 Hz the fade is 40
        // samples, so sample 0 is silent, sample 20 is at half level and the last one at 1/40.
        float edge = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - i) / fade});
        clip->Samples[i] = volume * edge * std::sin(2.0f * std::numbers::pi_v<float> * frequency * t);
    }
    return clip;
}

std::shared_ptr<const AudioClip> MakeSteps(std::string name, std::span<const ToneStep> steps,
                                           int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = std::move(name);
    clip->SampleRate = sampleRate;
    const auto rate = static_cast<float>(sampleRate);
    const float fade = 0.003f * rate;
    // Kept outside the loop, so a second noise step continues the sequence and does not repeat the
    // first. The start must not be zero, as the shifts below would then yield zero for ever.
    std::uint32_t noise = 0x2545F491u;
    for (const ToneStep& step : steps) {
        const auto count = static_cast<std::size_t>(std::max(0.0f, step.Seconds) * rate);
        // The phase runs on through the glide, so that the pitch bends without a jump.
        float phase = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / rate;
            const float progress = static_cast<float>(i) / static_cast<float>(count);
            const float edge =
                std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - i) / fade});
            // Time restarts with the step, so the decay does too: with Decay 8, the level after
            // 0.5 seconds is exp(-4), about 0.018 of Volume.
            const float envelope = step.Volume * edge * std::exp(-step.Decay * t);
            float wave = 0.0f;
            if (step.Noise) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                // Maps the 32-bit range onto -1 to 1: 2147483648 becomes 0 and 3221225472 becomes
                // 0.5.
                wave = static_cast<float>(noise) / 2147483648.0f - 1.0f;
            } else {
                const float frequency =
                    step.FromFrequency + (step.ToFrequency - step.FromFrequency) * progress;
                // Adding up small advances follows the changing pitch; a glide from 100 to 300 Hz
                // advances at 200 Hz halfway through.
                phase += 2.0f * std::numbers::pi_v<float> * frequency / rate;
                wave = std::sin(phase);
            }
            // A Volume above 1 is cut off here, which keeps the samples in the range AudioClip
            // states.
            clip->Samples.push_back(std::clamp(envelope * wave, -1.0f, 1.0f));
        }
    }
    return clip;
}

}  // namespace platform
