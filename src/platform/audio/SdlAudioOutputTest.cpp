#include "platform/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

TEST(SdlAudioOutputTest, PlaysThroughADeviceWithoutSound) {
    SdlAudioOutput output("dummy");
    EXPECT_TRUE(output.IsOpen());
    auto player = output.CreatePlayer();
    player->SetClip(MakeTone("Click", 880, 0.05f));
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST(SdlAudioOutputTest, AnUnknownDriverLeavesTheGameSilentButWorking) {
    testing::LogCapture log;
    SdlAudioOutput output("no-such-driver");
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    auto player = output.CreatePlayer();
    player->SetClip(MakeTone("Click", 880, 0.05f));
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
}

// Start-up opens the device after the first scene shows: what was played before then is
// still playing once it is open, and opening twice opens one device.
TEST(SdlAudioOutputTest, OpenedLaterThePlayersMadeBeforeGoOn) {
    SdlAudioOutput output("dummy", SdlAudioOutput::Opening::Later);
    EXPECT_FALSE(output.IsOpen());
    auto player = output.CreatePlayer();
    player->SetClip(MakeTone("Click", 880, 5.0f));
    player->Play();
    output.Open();
    EXPECT_TRUE(output.IsOpen());
    output.Open();
    EXPECT_TRUE(output.IsOpen());
    EXPECT_TRUE(player->IsPlaying());
}

}  // namespace
}  // namespace platform
