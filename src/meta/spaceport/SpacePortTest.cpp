/*
 * Tests the spaceport from the price to the confirmed building, with real balances, builder and
 * task on a fake server clock. The fixture starts with exactly the price in both currencies and
 * records the names of the dialogs opened. Further tests cover the animation, the offline start,
 * saving and loading, the countdown text and the mini-games handler.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "frame/save/testing/SaveTesting.h"
#include "meta/scene/MetaControls.h"
#include "meta/spaceport/SpacePort.h"
#include "meta/spaceport/SpacePortBuilder.h"
#include "meta/spaceport/SpacePortCooldownDialogBehaviour.h"
#include "meta/spaceport/SpacePortMiniGamesHandler.h"
#include "meta/spaceport/SpacePortSaveHandler.h"
#include "meta/spaceport/SpacePortSpeedUpInfo.h"
#include "meta/spaceport/SpacePortStatisticsHandler.h"
#include "meta/spaceport/SpacePortTask.h"
#include "meta/testing/EventsReporter.h"
#include "platform/testing/LogCapture.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "util/time/testing/FakeServerTime.h"

namespace SpacePortDialog {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

using GameView::Testing::DialogNames;
using GameView::Testing::IdlePresenter;

// The members are built in the order they are declared and later ones use earlier ones: the port
// needs the clock, the builder needs the port, the balances and the reporter, and the task needs
// the builder and the factory. Keep that order when adding one.
class SpacePortTest : public ::testing::Test {
protected:
    SpacePortTest() {
        // Exactly the price given to the purchaser below, so taking away one coin or one star
        // makes it unaffordable.
        Coins->Set(ProjectUtils::BigNumber(250'000'000.0));
        Stars->Set(20);
    }
    Names Visit() {
        // Forgets earlier visits, so the result names just the dialogs of this one; it is empty
        // when a finished building was confirmed.
        factory->Opened.clear();
        EXPECT_TRUE(Task.IsReady("MetaOnEnter"));
        Task.Start("MetaOnEnter");
        return factory->Opened;
    }

    platform::testing::LogCapture log;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<SpacePort> Port = std::make_shared<SpacePort>(clock, 24h);
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<MetaIntegration::StarsBalance> Stars = std::make_shared<MetaIntegration::StarsBalance>();
    std::shared_ptr<Meta::RocketLogic::testing::EventsReporter> reporter =
        std::make_shared<Meta::RocketLogic::testing::EventsReporter>();
    std::shared_ptr<SpacePortBuilder> Builder = std::make_shared<SpacePortBuilder>(
        std::vector<std::shared_ptr<ISpacePortHandler>>{std::make_shared<SpacePortStatisticsHandler>(
            di::Optional<Statistics::IReporter>(std::shared_ptr<Statistics::IReporter>(reporter)))},
        std::make_shared<SpacePortPurchaser>(Coins, ProjectUtils::BigNumber(250'000'000.0), Stars, 20u),
        Port);
    std::shared_ptr<DialogNames> factory = std::make_shared<DialogNames>();
    // No animation here, so a finished building is confirmed at once; the animation test makes a
    // task of its own.
    SpacePortTask Task{Builder,
                       std::make_shared<GameView::DialogManager>(std::make_shared<IdlePresenter>(), factory),
                       nullptr};
};

TEST_F(SpacePortTest, WithOneCoinOrOneStarTooFewTheVisitShowsThePreviewAndBuildingSpendsNothing) {
    // One coin short with enough stars; further down the coins are full and one star is missing,
    // so each currency is shown to block on its own.
    Coins->Set(ProjectUtils::BigNumber(249'999'999.0));
    EXPECT_EQ(Visit(), Names{"SpacePortPreview"});
    // Called directly, past the dialog, to show that the builder itself refuses an unpaid
    // building.
    Builder->StartBuilding();
    EXPECT_EQ(Port->GetStatus(), SpacePortStatus::Idle);
    Coins->Set(ProjectUtils::BigNumber(250'000'000.0));
    Stars->Set(19);
    EXPECT_EQ(Visit(), Names{"SpacePortPreview"});
    Stars->Set(20);
    EXPECT_EQ(Visit(), Names{"SpacePortBuild"});
    // The price is covered and nothing is confirmed, so it is the location alone that keeps the
    // task back.
    EXPECT_FALSE(Task.IsReady("Main"));
}

// The timer goes from 24 h to 4 h after 20 hours pass, to 1 h after a 3-hour speed-up, and to zero
// after one of 2 hours, which does not push it below.
TEST_F(SpacePortTest, ItIsPaidBuiltForADayOfServerTimeShortenedAndConfirmedAtTheNextVisit) {
    Builder->StartBuilding();
    EXPECT_EQ(Coins->Value(), ProjectUtils::BigNumber(0.0));
    EXPECT_EQ(Stars->Value(), 0u);
    EXPECT_EQ(reporter->Events, Names{"spaceport"});
    EXPECT_EQ(Port->GetStatus(), SpacePortStatus::Building);
    EXPECT_EQ(Port->GetRemainTime(), 24h);
    EXPECT_EQ(Visit(), Names{"SpacePortBuilding"});

    SpacePortSpeedUpInfo speedUp(Port);
    clock->Advance(20h);
    // The item name is ignored, so any string gives the same answer.
    EXPECT_EQ(speedUp.GetRemainAndTotalDuration("any"),
              std::make_pair(platform::TimeSpan(4h), platform::TimeSpan(24h)));
    speedUp.SpeedUp("any", 3h);
    EXPECT_EQ(Port->GetRemainTime(), 1h);
    EXPECT_FALSE(Builder->IsBuildingFinished());
    speedUp.SpeedUp("any", 2h);
    EXPECT_EQ(Port->GetRemainTime(), 0s) << "more than left leaves a finished timer";
    // The timer is at zero already, so what holds back the finish is the missing clock alone; the
    // visit shows the countdown again.
    clock->SetAvailable(false);
    EXPECT_FALSE(Builder->IsBuildingFinished()) << "never confirmed offline";
    EXPECT_EQ(Visit(), Names{"SpacePortBuilding"});
    clock->SetAvailable(true);
    EXPECT_TRUE(Visit().empty()) << "the finished building is confirmed, no dialog";
    EXPECT_EQ(Port->GetStatus(), SpacePortStatus::Built);
    // "Meta" is a location the task accepts, so false here comes from the confirmed building.
    EXPECT_FALSE(Task.IsReady("Meta"));
}

// What the open meta scene does with the spaceport's animation.
class FakeScene final : public ISpacePortAnimation {
public:
    void ShowSpacePortAnimation() override {
        ++Shown;
        Playing = true;
    }
    bool IsAnimationInProgress() const override { return Playing; }

    int Shown = 0;
    bool Playing = false;
};

// The task talks to MetaControls, which passes the animation on to the attached scene. The
// building is confirmed as soon as the animation is started, while the task stays incomplete until
// it ends.
TEST_F(SpacePortTest, TheFinishedBuildingIsConfirmedWithTheOpenScenesAnimationAndWaitsForIt) {
    auto controls = std::make_shared<Meta::UI::MetaControls>();
    SpacePortTask task{Builder,
                       std::make_shared<GameView::DialogManager>(std::make_shared<IdlePresenter>(), factory),
                       di::Optional<ISpacePortAnimation>(std::shared_ptr<ISpacePortAnimation>(controls))};
    FakeScene scene;
    FakeScene leaving;
    controls->Attach(&leaving);
    controls->Attach(&scene);
    // The new scene is attached before the old one goes, so a late detach must not remove the
    // scene now in place.
    controls->Detach(&leaving);
    ASSERT_TRUE(controls->IsAttached()) << "the scene that went leaves the one that came";

    Builder->StartBuilding();
    clock->Advance(24h);
    // Started directly, because Visit uses the fixture's task, which has no animation.
    task.Start("MetaOnEnter");
    EXPECT_EQ(scene.Shown, 1);
    EXPECT_TRUE(factory->Opened.empty());
    EXPECT_EQ(Port->GetStatus(), SpacePortStatus::Built);
    EXPECT_FALSE(task.IsCompleted()) << "the mast is still being built";
    scene.Playing = false;
    EXPECT_TRUE(task.IsCompleted());

    // The scene still says it is playing, so the false below shows that a detached scene is no
    // longer asked.
    scene.Playing = true;
    controls->Detach(&scene);
    EXPECT_FALSE(controls->IsAnimationInProgress()) << "no scene, nothing plays";
    controls->ShowSpacePortAnimation();
    EXPECT_EQ(scene.Shown, 1);
}

// The price is paid and the status is Building even without a clock, but no start time is recorded
// until the clock is back and the port is told of it.
TEST_F(SpacePortTest, ABuildingPaidOfflineStartsItsTimerAtTheFirstSynchronisation) {
    clock->SetAvailable(false);
    Builder->StartBuilding();
    EXPECT_FALSE(Port->GetState().BuildStartTime);
    clock->SetAvailable(true);
    Port->OnTimeSynced();
    EXPECT_EQ(Port->GetState().BuildStartTime, clock->GetCurrentTime());
}

// Writes a running building, loads a row of saves into the same port, then goes back to the first
// save and restarts.
TEST_F(SpacePortTest, SavedStatesLoadByNameTheLegacyFlagWinsAndANewLifeResets) {
    SpacePortSaveHandler handler(Port);
    Builder->StartBuilding();
    const SaveSystem::Json saved = SaveSystem::testing::SaveOf(handler);
    EXPECT_EQ(saved["Spaceport"]["Status"], "Building");
    EXPECT_EQ(saved["Spaceport"]["BuildStartTimeStamp"], clock->GetCurrentTimeStamp());

    // Started tells whether a start time is expected after the load.
    struct Case {
        const char* Save;
        SpacePortStatus Status;
        bool Started;
    };
    // All cases go through one port, so each load must replace the state left by the one before.
    // The unknown "Ready" follows a built spaceport and still has to end up idle, with its start
    // of 5 seconds gone.
    for (
        const Case& c : {
            Case{R"({"Spaceport":{"Status":"Built","BuildStartTimeStamp":0}})", SpacePortStatus::Built,
                 false},
            Case{R"({"Spaceport":{"Status":"Ready","BuildStartTimeStamp":5}})", SpacePortStatus::Idle, false},
            // A building without a start runs its day from the load.
            Case{R"({"Spaceport":{"Status":"Building","BuildStartTimeStamp":0}})", SpacePortStatus::Building,
                 true},
            Case{
                R"({"Spaceport":{"Status":"Idle","BuildStartTimeStamp":0},"MetaProgress":{"IsSpacePortBuilt":true}})",
                SpacePortStatus::Built, false},
            Case{R"({"MetaProgress":{"GradableItems":[]}})", SpacePortStatus::Idle, false},
            // A start past the clock is held within it rather than overflowing it.
            Case{R"({"Spaceport":{"Status":"Building","BuildStartTimeStamp":9223372036854775807}})",
                 SpacePortStatus::Building, true},
        }) {
        SaveSystem::testing::LoadInto(handler, SaveSystem::Json::parse(c.Save));
        EXPECT_EQ(Port->GetStatus(), c.Status) << c.Save;
        EXPECT_EQ(Port->GetState().BuildStartTime.has_value(), c.Started) << c.Save;
    }
    SaveSystem::testing::LoadInto(handler, saved);
    // The clock has not moved in this test, so the restored building still has its whole day.
    EXPECT_EQ(Port->GetRemainTime(), 24h);
    // Restart ignores its settings; hard mode resets the spaceport like any other new life.
    SaveSystem::RestartSettings hardMode;
    hardMode.HardMode = true;
    handler.Restart(hardMode);
    EXPECT_EQ(Port->GetStatus(), SpacePortStatus::Idle);
    EXPECT_EQ(Port->GetRemainTime(), 0s);
}

// Covers an ordinary time, a negative one held at zero and one above a day, where 108000 / 3600
// gives 30 hours rather than wrapping to 6.
TEST(SpacePortCountdownTest, TheTimerReadsHoursMinutesAndSeconds) {
    EXPECT_EQ(SpacePortCooldownDialogBehaviour::FormatRemain(23h + 59min + 5s), "23:59:05");
    EXPECT_EQ(SpacePortCooldownDialogBehaviour::FormatRemain(-3s), "00:00:00");
    EXPECT_EQ(SpacePortCooldownDialogBehaviour::FormatRemain(30h), "30:00:00");
    // A building time of zero is refused when the spaceport is constructed.
    EXPECT_THROW(SpacePort(std::make_shared<ProjectUtils::testing::FakeServerTime>(), 0s),
                 std::invalid_argument);
}

TEST(SpacePortMiniGamesHandlerTest, TheConfirmedSpaceportOpensTheStarsTwoCardsGame) {
    Names unlocked;
    SpacePortMiniGamesHandler handler([&unlocked](const char* game) { unlocked.emplace_back(game); });
    handler.OnStartBuilding();
    // Starting the building must not open the game; that waits for the confirmation.
    EXPECT_TRUE(unlocked.empty());
    handler.OnFinishBuilding();
    EXPECT_EQ(unlocked, Names{"TwoCardsStars"});
}

}  // namespace
}  // namespace SpacePortDialog
