#include "platform/audio/AudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace platform {
namespace {

TEST(ToneTest, AToneHasItsLengthAndStaysWithinItsVolume) {
    auto tone = MakeTone("Click", 1000, 0.1f, 0.5f, 8000);
    EXPECT_EQ(tone->Name, "Click");
    EXPECT_EQ(tone->SampleRate, 8000);
    ASSERT_EQ(tone->Samples.size(), 800u);
    float peak = 0.0f;
    for (float s : tone->Samples) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 0.5f);
    EXPECT_GT(peak, 0.45f);
    EXPECT_EQ(tone->Samples.front(), 0.0f) << "soft start";
    EXPECT_TRUE(MakeTone("None", 440, -1.0f)->Samples.empty());
}

std::shared_ptr<const AudioClip> Steady(float value, int count, int rate = 100) {
    auto clip = std::make_shared<AudioClip>();
    clip->SampleRate = rate;
    clip->Samples.assign(static_cast<std::size_t>(count), value);
    return clip;
}

TEST(AudioMixerTest, PlayingPlayersAreSummedAndClipped) {
    AudioMixer mixer(100);
    auto a = mixer.CreatePlayer();
    auto b = mixer.CreatePlayer();
    a->SetClip(Steady(0.25f, 4));
    b->SetClip(Steady(0.5f, 2));
    std::vector<float> out(6, 9.0f);
    mixer.Mix(out);
    EXPECT_EQ(out, std::vector<float>(6, 0.0f)) << "nothing plays before Play";
    a->Play();
    b->Play();
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.75f, 0.75f, 0.25f, 0.25f, 0.0f, 0.0f}));
    EXPECT_FALSE(a->IsPlaying()) << "a clip played once ends";
    auto loud = mixer.CreatePlayer();
    loud->SetClip(Steady(0.9f, 10));
    loud->SetLoop(true);
    a->Play();
    loud->Play();
    mixer.Mix(out);
    EXPECT_EQ(out[0], 1.0f);
}

TEST(AudioMixerTest, LoopsWrapAndOtherRatesAreSteppedThrough) {
    AudioMixer mixer(100);
    auto player = mixer.CreatePlayer();
    auto clip = std::make_shared<AudioClip>();
    clip->SampleRate = 200;
    clip->Samples = {0.1f, 0.2f, 0.3f, 0.4f};
    player->SetClip(clip);
    player->SetLoop(true);
    player->Play();
    std::vector<float> out(4);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.3f, 0.1f, 0.3f}));
    EXPECT_TRUE(player->IsPlaying());
}

TEST(AudioMixerTest, APlayerLetGoFallsSilent) {
    AudioMixer mixer(100);
    auto player = mixer.CreatePlayer();
    player->SetClip(Steady(0.5f, 10));
    player->Play();
    player.reset();
    std::vector<float> out(2, 1.0f);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace platform
