/*
 * Mixes the voices of many players into one buffer of mono floats. A Player is a handle that
 * changes its Voice under the lock in Shared, and Mix takes the same lock while it reads and
 * advances the voices. The mixer holds voices weakly, so a voice ends with its player, while
 * players hold Shared strongly and may outlive the mixer.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <string>

namespace platform {

struct AudioMixer::Voice {
    std::shared_ptr<const AudioClip> Clip;
    std::string Group;
    bool Loop = false;
    bool Playing = false;
    // Fractional, because a clip of another rate advances by a step that need not be whole.
    double Position = 0.0;  // in the clip's samples
};

struct AudioMixer::Shared {
    std::mutex Lock;
    std::vector<std::weak_ptr<Voice>> Voices;
};

class AudioMixer::Player final : public IAudioPlayer {
public:
    Player(std::shared_ptr<Shared> shared, std::shared_ptr<Voice> voice)
        : m_Shared(std::move(shared)), m_Voice(std::move(voice)) {}

    std::shared_ptr<const AudioClip> GetClip() const override {
        std::lock_guard lock(m_Shared->Lock);
        return m_Voice->Clip;
    }
    void SetClip(std::shared_ptr<const AudioClip> clip) override {
        std::lock_guard lock(m_Shared->Lock);
        m_Voice->Clip = std::move(clip);
        // A position in the old clip means nothing in the new one, so playback stops and Play must
        // be called again.
        m_Voice->Playing = false;
        m_Voice->Position = 0.0;
    }
    const std::string& GetMixerGroup() const override { return m_Voice->Group; }
    void SetMixerGroup(std::string group) override {
        std::lock_guard lock(m_Shared->Lock);
        m_Voice->Group = std::move(group);
    }
    bool GetLoop() const override {
        std::lock_guard lock(m_Shared->Lock);
        return m_Voice->Loop;
    }
    void SetLoop(bool loop) override {
        std::lock_guard lock(m_Shared->Lock);
        m_Voice->Loop = loop;
    }
    void Play() override {
        std::lock_guard lock(m_Shared->Lock);
        m_Voice->Position = 0.0;
        // A missing or empty clip never counts as playing, so IsPlaying is false straight after
        // Play.
        m_Voice->Playing = m_Voice->Clip != nullptr && !m_Voice->Clip->Samples.empty();
    }
    void Stop() override {
        std::lock_guard lock(m_Shared->Lock);
        m_Voice->Playing = false;
    }
    bool IsPlaying() const override {
        std::lock_guard lock(m_Shared->Lock);
        return m_Voice->Playing;
    }

private:
    std::shared_ptr<Shared> m_Shared;
    std::shared_ptr<Voice> m_Voice;
};

// A rate below 1 is raised to 1, since Mix divides by it.
AudioMixer::AudioMixer(int sampleRate)
    : m_SampleRate(std::max(1, sampleRate)), m_Shared(std::make_shared<Shared>()) {}

AudioMixer::~AudioMixer() = default;

std::shared_ptr<IAudioPlayer> AudioMixer::CreatePlayer() {
    auto voice = std::make_shared<Voice>();
    {
        std::lock_guard lock(m_Shared->Lock);
        // Entries of released players are dropped only here, so the list does not grow with
        // players long gone; Mix just skips them.
        std::erase_if(m_Shared->Voices, [](const std::weak_ptr<Voice>& v) { return v.expired(); });
        m_Shared->Voices.push_back(voice);
    }
    return std::make_shared<Player>(m_Shared, std::move(voice));
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(m_Shared->Lock);
    for (const std::weak_ptr<Voice>& weak : m_Shared->Voices) {
        // The strong reference keeps the voice alive during mixing even if its player is released
        // meanwhile.
        std::shared_ptr<Voice> voice = weak.lock();
        if (voice == nullptr || !voice->Playing || voice->Clip == nullptr) {
            continue;
        }
        const std::vector<float>& samples = voice->Clip->Samples;
        // A clip at 200 Hz in a mixer at 100 Hz steps by 2 and so plays samples 0, 2, 4; the
        // nearest earlier sample is taken, without interpolation.
        const double step = static_cast<double>(voice->Clip->SampleRate) / m_SampleRate;
        for (float& sample : out) {
            auto index = static_cast<std::size_t>(voice->Position);
            if (index >= samples.size()) {
                if (!voice->Loop || samples.empty()) {
                    // The end is noticed only when a sample past it is wanted: a 4-sample clip
                    // that exactly fills a buffer of 4 still reports playing until the next Mix.
                    voice->Playing = false;
                    break;
                }
                voice->Position -= static_cast<double>(samples.size());
                index = static_cast<std::size_t>(voice->Position);
            }
            sample += samples[index];
            voice->Position += step;
        }
    }
    // Clipped after all voices are added, so the order of the voices does not decide what is cut:
    // 0.9 + 0.25 gives 1.0.
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace platform
