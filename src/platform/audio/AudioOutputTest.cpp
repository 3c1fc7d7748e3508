/*
 * Tests the clip generators and the mixer without a sound device, by looking at the samples
 * themselves. The tone tests use a rate of 8000 so that lengths come out as round numbers. The
 * mixer tests run at 100 Hz with tiny clips and call Mix directly in place of a device, so the
 * expected buffers can be worked out by hand.
 */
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
    // At 1000 Hz and 8000 samples a second, a period is 8 samples and one of them falls on the
    // crest, so the peak comes close to the full volume once the fade is over.
    EXPECT_GT(peak, 0.45f);
    EXPECT_EQ(tone->Samples.front(), 0.0f) << "soft start";
    // A negative length must give an empty clip and not a huge count.
    EXPECT_TRUE(MakeTone("None", 440, -1.0f)->Samples.empty());
}

TEST(ToneTest, StepsFollowEachOtherGlideAndDieAway) {
    // The first step leaves Decay at 0 and stays level; the second sets it to 8 while gliding.
    const ToneStep steps[] = {{100.0f, 100.0f, 0.5f, 0.4f}, {100.0f, 300.0f, 0.5f, 0.4f, 8.0f}};
    auto clip = MakeSteps("Chirp", steps, 8000);
    EXPECT_EQ(clip->Name, "Chirp");
    ASSERT_EQ(clip->Samples.size(), 8000u);
    auto peak = [&clip](std::size_t from, std::size_t to) {
        float p = 0.0f;
        for (std::size_t i = from; i < to; ++i) {
            p = std::max(p, std::abs(clip->Samples[i]));
        }
        return p;
    };
    EXPECT_NEAR(peak(0, 4000), 0.4f, 0.01f);
    // Sample 7000 is 3000 samples, or 0.375 seconds, into the second step; the bound uses 0.37 to
    // leave a little room.
    EXPECT_LT(peak(7000, 8000), 0.4f * std::exp(-8.0f * 0.37f)) << "the second step dies away";
    // Zero crossings count the pitch: 100 Hz gives about 100 in the first half second, the glide
    // to 300 Hz about twice that in the second.
    auto crossings = [&clip](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i) {
            // Counts changes of sign, two per period.
            n += (clip->Samples[i - 1] < 0.0f) != (clip->Samples[i] < 0.0f) ? 1 : 0;
        }
        return n;
    };
    EXPECT_NEAR(crossings(0, 4000), 100, 3);
    // The glide averages 200 Hz, so half a second holds 100 periods and 200 crossings.
    EXPECT_NEAR(crossings(4000, 8000), 200, 6);
}

TEST(ToneTest, NoiseIsTheSameOnEveryRunAndStaysWithinItsVolume) {
    const ToneStep noise[] = {{0.0f, 0.0f, 0.1f, 0.5f, 0.0f, true}};
    auto first = MakeSteps("Noise", noise, 8000);
    // Compares two separate builds sample by sample, which would fail if the noise state were
    // carried over between calls.
    EXPECT_EQ(first->Samples, MakeSteps("Noise", noise, 8000)->Samples);
    ASSERT_EQ(first->Samples.size(), 800u);
    float peak = 0.0f;
    for (float s : first->Samples) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 0.5f);
    // A lower bound as well, so that silence would not pass.
    EXPECT_GT(peak, 0.3f);
    EXPECT_TRUE(MakeSteps("Nothing", {}, 8000)->Samples.empty());
}

// A constant clip makes sums easy to read; the default rate equals that of the mixers below, so
// one clip sample goes to one output sample.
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
    // Filled with 9 so that the zeros expected next prove that Mix overwrites the buffer.
    std::vector<float> out(6, 9.0f);
    mixer.Mix(out);
    EXPECT_EQ(out, std::vector<float>(6, 0.0f)) << "nothing plays before Play";
    a->Play();
    b->Play();
    mixer.Mix(out);
    // Both clips cover the first two samples, 0.25 + 0.5; then b has ended and a goes on alone to
    // the fourth.
    EXPECT_EQ(out, (std::vector<float>{0.75f, 0.75f, 0.25f, 0.25f, 0.0f, 0.0f}));
    EXPECT_FALSE(a->IsPlaying()) << "a clip played once ends";
    auto loud = mixer.CreatePlayer();
    loud->SetClip(Steady(0.9f, 10));
    loud->SetLoop(true);
    a->Play();
    loud->Play();
    mixer.Mix(out);
    // Play restarts a from its beginning, so the first sample is 0.25 + 0.9 = 1.15, clipped to 1.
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
    // The step is 200 / 100 = 2: positions 0 and 2 are read, 4 wraps back to 0, and 2 follows.
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.3f, 0.1f, 0.3f}));
    EXPECT_TRUE(player->IsPlaying());
}

TEST(AudioMixerTest, APlayerLetGoFallsSilent) {
    AudioMixer mixer(100);
    auto player = mixer.CreatePlayer();
    player->SetClip(Steady(0.5f, 10));
    player->Play();
    // The test holds the only reference, so this ends the voice although Stop was never called.
    player.reset();
    std::vector<float> out(2, 1.0f);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace platform
