/*
 * Drives the whole game from the main screen's rocket button into the meta scene and back,
 * checking what the player sees together with the model behind it. The tests set jobs, balances or
 * spaceport status directly through resolved services, tick the game so the screens catch up, then
 * tap objects by path and read dialogs, texts and animator states. Two kinds of time are in play:
 * frames, which carry animations and scene changes, and the fixture's stepped server clock, which
 * carries the day-long building. The clock has to be bound before the game starts, the player
 * driver made after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "engine/animator/Animator.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SiblingOverlap.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/ISceneTransfer.h"
#include "meta/model/MetaData.h"
#include "meta/spaceport/SpacePort.h"
#include "rewards/bonuses/timed/IRewardCounter.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "shell/hints/PopUpHintManager.h"
#include "ui/items/markers/IMarkersSet.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// The rocket from the main screen, in the window: its locked button, the meta scene with the
// spaceport's dialogs and the way back.
class MetaFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/MetaButton";

    // Binding the fixture's own clock at the root makes the game count on an object the test still
    // holds, so a whole day can pass with a single Advance call.
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    // The base set-up comes first because the following lines already need the game's contexts.
    // Player is made last, from the same Game.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<PlayerDriver>(*Game);
    }
    // Player was built on *Game, so it is destroyed before the base class takes the game down.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // A look under a hidden parent counts as not shown, because activity is asked for the whole
    // hierarchy. The look has to exist, since the result of Find is dereferenced directly.
    static bool Shows(engine::GameObject& object, std::string_view look) {
        return object.Find(look)->IsActiveInHierarchy();
    }
    // Reading the hint costs ten frames, which give the preceding tap time to bring it up. An
    // empty result means that no hint is visible.
    std::string Hint() {
        Game->Tick(10);
        if (!Resolve<GameView::PopUpHintManager>()->IsVisible()) {
            return {};
        }
        return Game->Find("Canvas/HintsLayer/PopUpHint")
            ->GetComponentInChildren<engine::widgets::Text>(true)
            ->GetText();
    }
    std::string Text(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
    // Opens the meta scene from the main screen's button; the name of the dialog it shows.
    std::string EnterMeta() {
        Player->Tap(*Game->Find(ButtonPath));
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
        // returning a string can't do. Callers therefore go on even when the scene was not
        // reached, and an empty name stands for no open dialog.
        EXPECT_TRUE(Game->TickUntilScene("Meta")) << Game->SceneName();
        Game->Tick(PlayerDriver::SettleFrames);
        engine::GameObject* dialog = Player->TopDialog();
        return dialog ? dialog->GetName() : std::string();
    }
    // What earning stars or money ends with: the screens refresh.
    void Refresh() {
        // The balances are set directly in these tests, so the update is posted by hand before the
        // widgets are read.
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(PlayerDriver::SettleFrames);
    }
    void Back() {
        Player->Tap(*Game->Find("Canvas/BackButton"));
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(Game->TickUntilScene("Core")) << Game->SceneName();
        Game->Tick(PlayerDriver::SettleFrames);
    }

    // Created with the fixture, so it already exists when BeforeStart hands it to the root
    // context. Shared ownership lets the fixture keep moving the same clock.
    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<PlayerDriver> Player;
};

TEST_F(MetaFlowTest, TheLockedButtonNamesTheFinalJobAndStaysInTheGameScene) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Shows(*button, "Locked"));
    EXPECT_FALSE(Shows(*button, "Available"));
    Player->Tap(*button);
    EXPECT_EQ(Hint(), "The spaceport opens when you become Legend of business");
    // The scene is checked only after more frames, so that a scene change started by the tap would
    // have time to show.
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Game->SceneName(), "Core");
}

TEST_F(MetaFlowTest, TheButtonCoversNothingElseOnTheMainView) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    const auto overlap = Testing::SiblingOverlap::Of(*button);
    EXPECT_EQ(overlap.Covered, std::vector<std::string>{});
    // Guards the check above: an empty list of covered siblings would prove nothing if there were
    // hardly any siblings to compare with.
    EXPECT_GE(overlap.Others, 3);
}

TEST_F(MetaFlowTest, AtTheFinalJobTheMetaSceneShowsTheSpaceportByStateAndLeadsBack) {
    // Grants the final job through the core instead of playing a career up to it.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Game->Tick(PlayerDriver::SettleFrames);
    ASSERT_TRUE(Shows(*Game->Find(ButtonPath), "Available"));

    EXPECT_EQ(EnterMeta(), "SpacePortDialogPanel1") << "too poor: the preview";
    const std::string preview = std::string(PlayerDriver::Dialogs) + "/SpacePortDialogPanel1";
    EXPECT_NE(Text(preview + "/Message").find("20 stars"), std::string::npos) << Text(preview + "/Message");
    // Kept as a pointer so that the later comparison proves the very same dialog stayed open, not
    // another one with the same name.
    engine::GameObject* shownPreview = Player->TopDialog();
    Player->Tap(*Game->Find(preview + "/Build"));
    EXPECT_EQ(Hint(), "Not enough coins") << "the tap is answered";
    EXPECT_EQ(Resolve<SpacePortDialog::SpacePort>()->GetStatus(), SpacePortDialog::SpacePortStatus::Idle)
        << "building from the preview spends nothing";
    ASSERT_EQ(Player->TopDialog(), shownPreview) << "the preview stays";
    // Coins are checked before stars: with both lacking the hint named coins, and with coins alone
    // supplied it moves on to stars.
    Resolve<GameCore::Balance>()->Set(BigNumber(300'000'000.0));
    Player->Tap(*Game->Find(preview + "/Build"));
    EXPECT_EQ(Hint(), "Not enough stars");
    EXPECT_EQ(Resolve<SpacePortDialog::SpacePort>()->GetStatus(), SpacePortDialog::SpacePortStatus::Idle);
    // Puts the coins back to nothing, so that the marker is first looked at with neither part of
    // the price covered.
    Resolve<GameCore::Balance>()->Set(BigNumber(0.0));
    Player->Tap(*Game->Find(preview + "/Cancel"));
    ASSERT_TRUE(Game->TickUntilScene("Core")) << "its other button leads back";
    Game->Tick(PlayerDriver::SettleFrames);

    auto markers = Resolve<Markers::IMarkersSet>();
    EXPECT_FALSE(markers->IsMarked("Meta"));
    Resolve<GameCore::Balance>()->Set(BigNumber(300'000'000.0));
    // 25 stars pay the spaceport's 20 and leave 5, which is later enough for the first rocket part
    // at 4.
    Resolve<MetaIntegration::StarsBalance>()->Set(25);
    EXPECT_TRUE(markers->IsMarked("Meta")) << "the spaceport can be paid for";
    EXPECT_EQ(EnterMeta(), "SpacePortDialogPanel2");
    Player->Tap(*Game->Find(std::string(PlayerDriver::Dialogs) + "/SpacePortDialogPanel2/Build"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 5u);
    EXPECT_EQ(Resolve<SpacePortDialog::SpacePort>()->GetStatus(), SpacePortDialog::SpacePortStatus::Building);
    ASSERT_NE(Player->TopDialog(), nullptr);
    EXPECT_EQ(Player->TopDialog()->GetName(), "SpacePortDialogPanel3") << "the countdown follows at once";
    Player->Tap(*Game->Find(std::string(PlayerDriver::Dialogs) + "/SpacePortDialogPanel3/Cancel"));
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    Game->Tick(PlayerDriver::SettleFrames);

    EXPECT_EQ(EnterMeta(), "SpacePortDialogPanel3");
    // The timer still reads the full day although two scene changes have run in between: it
    // follows the server clock and not the frames.
    EXPECT_EQ(Text(std::string(PlayerDriver::Dialogs) + "/SpacePortDialogPanel3/Timer"), "24:00:00");
    // This animator belongs to the current visit's scene. After leaving and entering again the
    // mast has to be looked up anew, as the end of the test does.
    const auto* mast = Game->Find("Canvas/World/Mast")->GetComponent<engine::Animator>();
    EXPECT_EQ(mast->GetCurrentAnimatorStateInfo(0).Name, "Hide") << "no mast before the spaceport stands";
    // 24 * 3600 = 86,400 seconds, exactly the day the timer showed, so the building has to count
    // as finished at the limit itself.
    ServerTime->Advance(24 * 3600.0);
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Player->TopDialog(), nullptr) << "the countdown closes when the day is over";
    EXPECT_EQ(Resolve<SpacePortDialog::SpacePort>()->GetStatus(), SpacePortDialog::SpacePortStatus::Built)
        << "and the spaceport is confirmed";
    EXPECT_EQ(mast->GetCurrentAnimatorStateInfo(0).Name, "Build") << "with the mast's build";
    // A normalized time below 1 means the build is still playing. Sixty frames later it has
    // reached 1, and only then are the parts expected to show.
    EXPECT_LT(mast->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f);
    EXPECT_EQ(Shows(*Game->Find("Canvas/World"), "Hammers/Hammer"), false) << "the rocket waits for the mast";
    Game->Tick(60);
    EXPECT_GE(mast->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f);
    EXPECT_TRUE(Shows(*Game->Find("Canvas/World/Rocket"), "NozzlesSilhouette"))
        << "the parts to build show once it stands";
    EXPECT_TRUE(markers->IsMarked("Meta")) << "five stars start the nozzles";
    Back();
    EXPECT_EQ(EnterMeta(), "") << "a later visit shows no spaceport dialog";
    EXPECT_NE(Game->Find("Canvas/World/Mast")
                  ->GetComponent<engine::Animator>()
                  ->GetCurrentAnimatorStateInfo(0)
                  .Name,
              "Hide");
    Back();
}

TEST_F(MetaFlowTest, ABuildingThatEndedMeanwhileIsConfirmedAsTheSceneOpensWithTheMastsBuild) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    // Sets the building status directly and lets the day run out while the game scene is still
    // open, so the confirmation has to work without a countdown dialog having been watched.
    Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Building, std::nullopt});
    ServerTime->Advance(24 * 3600.0);
    Game->Tick(PlayerDriver::SettleFrames);
    Player->Tap(*Game->Find(ButtonPath));
    ASSERT_TRUE(Game->TickUntilScene("Meta")) << Game->SceneName();
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Player->TopDialog(), nullptr);
    EXPECT_EQ(Resolve<SpacePortDialog::SpacePort>()->GetStatus(), SpacePortDialog::SpacePortStatus::Built);
    const auto* mast = Game->Find("Canvas/World/Mast")->GetComponent<engine::Animator>();
    EXPECT_EQ(mast->GetCurrentAnimatorStateInfo(0).Name, "Build");
    // The second look, a second later, catches a start-up step that would put the mast back to its
    // hidden state after the build began.
    Game->Tick(60);
    EXPECT_EQ(mast->GetCurrentAnimatorStateInfo(0).Name, "Build") << "not hidden by the scene's start";
    EXPECT_TRUE(Shows(*Game->Find("Canvas/World/Rocket"), "NozzlesSilhouette"));
}

TEST_F(MetaFlowTest, TheButtonsBadgeLightsWhileTheRocketHasSomethingToDo) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    const std::string badge = "Meta/Marker/Badge";
    ASSERT_NE(button->Find(badge), nullptr);
    EXPECT_FALSE(Shows(*button, badge)) << "a new life: nothing to build";

    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Resolve<GameCore::Balance>()->Set(BigNumber(300'000'000.0));
    Resolve<MetaIntegration::StarsBalance>()->Set(25);
    Refresh();
    EXPECT_TRUE(Shows(*button, badge)) << "the spaceport can be paid for";

    // With the spaceport already built, only the rocket's parts can light the badge. Three stars
    // are one short of the cheapest part and four are exactly enough, so the limit is inclusive.
    Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
    Resolve<MetaIntegration::StarsBalance>()->Set(3);
    Refresh();
    EXPECT_FALSE(Shows(*button, badge)) << "the cheapest part costs 4 stars";
    Resolve<MetaIntegration::StarsBalance>()->Set(4);
    Refresh();
    EXPECT_TRUE(Shows(*button, badge)) << "the nozzles can be started";
    // In the button's top right corner.
    const auto corners = button->GetRectTransform().GetWorldCorners();
    const auto dot = button->Find(badge)->GetRectTransform().GetWorldCorners();
    // Corner 2 is the top right one. The badge sits 2 units inside the button's corner: with the
    // button's right edge at 500 the badge's must lie between 497.5 and 498.5.
    EXPECT_NEAR(dot[2].X, corners[2].X - 2.0f, 0.5f);
    EXPECT_NEAR(dot[2].Y, corners[2].Y - 2.0f, 0.5f);
}

// The timed bonus pays its tickets, and a star besides once the spaceport stands.
TEST_F(MetaFlowTest, TheTimedBonusAddsAStarOnceTheSpaceportStands) {
    const auto counter = Resolve<TimedBonusSystem::IRewardCounter>();
    EXPECT_EQ(counter->GetReward()->Kind(), RewardSystem::TicketsReward::KindTag);
    Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
    // The same counter is asked again, so the reward has to follow the spaceport's current status
    // and not one remembered from the first call.
    const RewardSystem::RewardPtr reward = counter->GetReward();
    ASSERT_EQ(reward->Kind(), RewardSystem::BundleReward::KindTag);
    std::vector<std::string_view> kinds;
    // The cast is unchecked and relies on the ASSERT on the kind just above it.
    for (const auto& part : static_cast<const RewardSystem::BundleReward&>(*reward)) {
        kinds.push_back(part->Kind());
    }
    // Comparing whole vectors fixes the order and the number of the parts too: tickets first, then
    // one star reward, nothing else.
    EXPECT_EQ(kinds, (std::vector<std::string_view>{RewardSystem::TicketsReward::KindTag,
                                                    RewardSystem::StarsReward::KindTag}));
}

TEST_F(MetaFlowTest, TheGameOverSceneShowsTheRocketsProgress) {
    // Writes the progress straight into the model, so no rocket has to be built. The same 42 is
    // then expected at both percentages of the scene.
    Resolve<Meta::RocketLogic::MetaData>()->MetaProgressPercent = 42;
    Resolve<ISceneTransfer>()->OpenGameOverScene(true);
    ASSERT_TRUE(Game->TickUntilScene("GameOverScene"));
    Game->Tick(3);
    EXPECT_EQ(Text("Canvas/RocketProgress"), "42%");
    // Each percentage after what it counts.
    EXPECT_EQ(Text("Canvas/RocketProgressTitle"), "Rocket built");
    EXPECT_EQ(Text("Canvas/ProgressTitle"), "Game progress");
    EXPECT_EQ(Text("Canvas/Progress"), "42%");
}

}  // namespace
}  // namespace ProjectUtils
