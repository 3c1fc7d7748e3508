/*
 * Plays the real game through its window and checks which effect clips sound on the fake audio
 * output. Each test opens the slots layer with OpenSlots, fixes the outcome of a spin with Spin,
 * then asks Plays how many players are sounding a clip. StopAll is called between acts, because
 * Plays looks at the state of the players and would otherwise count sounds left from an earlier
 * act.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/model/SpinController.h"
#include "platform/audio/testing/FakeAudioOutput.h"
#include "shell/dialogs/DialogManager.h"
#include "util/audio/SoundLibrary.h"
#include "util/audio/SoundName.h"

namespace ProjectUtils {
namespace {

using Quenby::Audio::SoundName;

// The effects as the player hears them in the window: the game scene's own clips, the slot
// machine's win and loss, and the settings' sound switch.
class SoundFlowTest : public Testing::NewLifeTest {
protected:
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        // The driver was built on *Game, so it goes before the base takes the game down.
        Player.reset();
        NewLifeTest::TearDown();
    }

    static std::shared_ptr<const platform::AudioClip> Clip(SoundName name) {
        for (const auto& sound : Quenby::Audio::SoundLibrary::Sounds()) {
            if (sound.SoundName == name) {
                return sound.AudioClip;
            }
        }
        // A name the library does not list gives null, and Plays would then match players that
        // hold no clip.
        return nullptr;
    }
    // The plays of the clip on any player so far.
    int Plays(SoundName name) const {
        // Clips are compared by pointer, so a player counts only while it holds the library's own
        // clip object and still reports playing.
        int plays = 0;
        for (const auto& player : Game->Audio->Players) {
            if (player->GetClip() == Clip(name)) {
                plays += player->IsPlaying() ? 1 : 0;
            }
        }
        return plays;
    }
    void StopAll() {
        for (const auto& player : Game->Audio->Players) {
            player->Stop();
        }
    }

    // Returns the layer on top after the last tap, which may be null, so callers assert on it
    // before they use it.
    engine::GameObject* OpenSlots() {
        Player->OpenLayer("Job");
        Player->TapTake("Job1.1");
        Player->CloseLayer();
        Player->Tap(*Game->Find("Canvas/MainView/Content/MiniGamesButton"));
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        Player->Tap(*Player->OpenLayerObject()->Find("Games/Slots"));
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        return Player->OpenLayerObject();
    }
    // One spin to its end: the reels rest, a doubled-win offer is taken as it is.
    void Spin(engine::GameObject& layer, bool win) {
        // The outcome is set before the tap, as the tap starts the spin.
        Resolve<SlotsIntegration::GuaranteeWinningSteps>()->SetSteps({win});
        StopAll();
        Player->Tap(*layer.Find("Spin"));
        // A failed ASSERT here leaves only this helper; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(Resolve<SlotsView::SpinController>()->IsRunning());
        Game->Tick(150);
        // After 150 frames the controller may still be running only if a dialog is open, as with
        // the offer after a win.
        ASSERT_FALSE(Resolve<SlotsView::SpinController>()->IsRunning() &&
                     !Resolve<GameView::DialogManager>()->IsOpened());
    }

    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(SoundFlowTest, ASpinsEndSoundsItsWinOrItsLossAndAButtonClicks) {
    engine::GameObject* layer = OpenSlots();
    ASSERT_NE(layer, nullptr);
    StopAll();
    Player->Tap(*layer->Find("BetPanel/Increase"));
    EXPECT_EQ(Plays(SoundName::Click), 1) << "a pressed button ticks";

    Spin(*layer, true);
    EXPECT_EQ(Plays(SoundName::CasinoWin), 1);
    EXPECT_EQ(Plays(SoundName::CasinoLose), 0);

    // Out of the win display, then a spin drawn to lose.
    Game->Tick(240);
    if (Resolve<GameView::DialogManager>()->IsOpened()) {
        GTEST_SKIP() << "the win's offer is still open";
    }
    Spin(*layer, false);
    EXPECT_EQ(Plays(SoundName::CasinoLose), 1);
    EXPECT_EQ(Plays(SoundName::CasinoWin), 0);
}

TEST_F(SoundFlowTest, TheSettingsSoundSwitchSilencesTheEffects) {
    Game->Tap("Canvas/MainView/Content/SettingsButton");
    Game->Tick(30);
    Game->Tap("Canvas/DialogLayer/PopUpLayer/SettingsDialogPanel/SettingsSwitchers/Sound/Switch");
    Game->Tick(30);
    Game->Tap("Canvas/DialogLayer/PopUpLayer/SettingsDialogPanel/Close");
    Game->Tick(30);
    engine::GameObject* layer = OpenSlots();
    ASSERT_NE(layer, nullptr);
    Spin(*layer, false);
    for (const auto& player : Game->Audio->Players) {
        // The message reads the clip's name without a null check: it is evaluated only on failure,
        // when the clip is known to be there.
        EXPECT_FALSE(player->IsPlaying() && player->GetClip() != nullptr &&
                     player->GetClip()->Name.starts_with("Casino"))
            << player->GetClip()->Name;
    }
    EXPECT_EQ(Plays(SoundName::CasinoLose), 0);
    EXPECT_EQ(Plays(SoundName::Click), 0);
}

}  // namespace
}  // namespace ProjectUtils
