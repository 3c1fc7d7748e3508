#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Sound data made or loaded once and shared by the players that play it.
struct AudioClip {
    std::string Name;
    int SampleRate = 44100;
    // Mono samples in [-1, 1].
    std::vector<float> Samples;
};

// One voice: plays one clip at a time through a mixer group, once or looping.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual std::shared_ptr<const AudioClip> GetClip() const = 0;
    // Stops what was playing.
    virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
    virtual const std::string& GetMixerGroup() const = 0;
    virtual void SetMixerGroup(std::string group) = 0;
    virtual bool GetLoop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    // From the start of the clip; nothing without a clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// The device's sound output.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // A new player; it falls silent when the last owner lets it go.
    virtual std::shared_ptr<IAudioPlayer> CreatePlayer() = 0;
};

// A short sine tone with soft edges, for sounds made in code.
std::shared_ptr<const AudioClip> MakeTone(std::string name, float frequency, float seconds,
                                          float volume = 0.3f, int sampleRate = 44100);

// One stretch of a sound made in code: a sine gliding from one pitch to another, or noise.
struct ToneStep {
    float FromFrequency = 440.0f;
    float ToFrequency = 440.0f;
    float Seconds = 0.1f;
    float Volume = 0.3f;
    // How fast the stretch dies away, per second; 0 holds it level.
    float Decay = 0.0f;
    bool Noise = false;
};

// The steps one after the other, each with soft edges; the noise is the same on every run.
std::shared_ptr<const AudioClip> MakeSteps(std::string name, std::span<const ToneStep> steps,
                                           int sampleRate = 44100);

}  // namespace platform
