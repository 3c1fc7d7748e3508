/*
 * Provides an audio output for tests that plays nothing and has no clock or lock. FakeAudioOutput
 * hands out players and keeps them in order of creation, so a test can inspect what the code under
 * test did with them. A started player therefore stays playing until Stop or SetClip is called,
 * even when it does not loop.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace platform::testing {

// A player that only remembers what it was told.
class FakeAudioPlayer final : public IAudioPlayer {
public:
    std::shared_ptr<const AudioClip> GetClip() const override { return m_Clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) override {
        m_Playing = false;
        m_Clip = std::move(clip);
    }
    const std::string& GetMixerGroup() const override { return m_Group; }
    void SetMixerGroup(std::string group) override { m_Group = std::move(group); }
    bool GetLoop() const override { return m_Loop; }
    void SetLoop(bool loop) override { m_Loop = loop; }
    // Without a clip the call is not counted; a clip without samples does count as playing here,
    // unlike in AudioMixer.
    void Play() override {
        if (m_Clip != nullptr) {
            m_Playing = true;
            ++PlayCount;
        }
    }
    void Stop() override { m_Playing = false; }
    bool IsPlaying() const override { return m_Playing; }

    // Goes up on repeated starts too, and is not reset by Stop or a new clip.
    int PlayCount = 0;

private:
    std::shared_ptr<const AudioClip> m_Clip;
    std::string m_Group;
    bool m_Loop = false;
    bool m_Playing = false;
};

// Keeps every player it made, so a test can listen to each.
class FakeAudioOutput final : public IAudioOutput {
public:
    std::shared_ptr<IAudioPlayer> CreatePlayer() override {
        auto player = std::make_shared<FakeAudioPlayer>();
        // This extra reference keeps the player, and its playing state, after its user lets it go.
        Players.push_back(player);
        return player;
    }

    std::vector<std::shared_ptr<FakeAudioPlayer>> Players;
};

}  // namespace platform::testing
