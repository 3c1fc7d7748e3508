/*
 * Runs the time machine with its real dispatcher, handlers, booster manager and spaceport, over a
 * clock that the tests move. The results are read from outside: the starter's calls, the reported
 * events, the booster's time left and the flags. The finish task, the save handler and the main
 * screen task are each driven by hand, as nothing here ticks or loads by itself.
 */
#include "meta/timemachine/TimeMachine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "frame/save/testing/SaveTesting.h"
#include "meta/testing/EventsReporter.h"
#include "meta/timemachine/StateSaveHandler.h"
#include "meta/timemachine/TimeMachineBoosterHandler.h"
#include "meta/timemachine/TimeMachineFinishTask.h"
#include "meta/timemachine/TimeMachineGameStartHandler.h"
#include "meta/timemachine/TimeMachineStatisticsHandler.h"
#include "meta/timemachine/TimeMachineTask.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "util/time/testing/FakeServerTime.h"

namespace TimeMachineSystem {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;
using GameBoosters::BoosterNames;

// One object plays both the starter and the scene transfer, so their calls land in one list and
// the order between them can be checked.
class RecordingStarter final : public ProjectUtils::IHardModeStarter, public ProjectUtils::ISceneTransfer {
public:
    void StartInHardMode() override { Calls.push_back("hard mode"); }
    void OpenGameScene(bool, Completion) override { Calls.push_back("game scene"); }
    void OpenNewGameScene(bool, Completion) override {}
    void OpenGameOverScene(bool, Completion) override {}
    Names Calls;
};

// The members depend on each other in the order of declaration: the clock comes before the port
// and the boosters, the dispatcher before the machine, and the machine before the finish task.
class TimeMachineTest : public ::testing::Test {
protected:
    TimeMachineTest() {
        // The handler keeps only weak pointers, so the fixture's own starter member is what keeps
        // the target alive.
        dispatcher->AddHandler(std::make_shared<TimeMachineGameStartHandler>(starter, starter));
        dispatcher->AddHandler(std::make_shared<TimeMachineBoosterHandler>(boosters, 2h));
        dispatcher->AddHandler(std::make_shared<TimeMachineStatisticsHandler>(reporter));
        // A built port makes the offer available from the start; a test that needs another status
        // resets the port itself.
        Port->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
    }

    std::shared_ptr<ProjectUtils::testing::FakeServerTime> clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<SpacePortDialog::SpacePort> Port =
        std::make_shared<SpacePortDialog::SpacePort>(clock, 24h);
    std::shared_ptr<GameBoosters::BoosterManager> boosters =
        std::make_shared<GameBoosters::BoosterManager>(clock);
    std::shared_ptr<RecordingStarter> starter = std::make_shared<RecordingStarter>();
    std::shared_ptr<Meta::RocketLogic::testing::EventsReporter> reporter =
        std::make_shared<Meta::RocketLogic::testing::EventsReporter>();
    std::shared_ptr<TimeMachineDispatcher> dispatcher = std::make_shared<TimeMachineDispatcher>();
    std::shared_ptr<TimeMachine> Machine = std::make_shared<TimeMachine>(Port, dispatcher);
    // No service manager, so the booster alone decides when the offer ends.
    TimeMachineFinishTask Finish{Machine, boosters, nullptr};
};

TEST_F(TimeMachineTest, PerformingTwiceGrantsTheBoosterOnceAndActivationGoesBackInTime) {
    EXPECT_TRUE(Machine->CouldBePerformed());
    Machine->Perform();
    // One of the two granted hours passes, so a second grant by the next Perform() would show as
    // more than 1h left.
    clock->Advance(1h);
    Machine->Perform();
    EXPECT_EQ(boosters->GetTimeRemain(BoosterNames::TimeMachine), 1h);
    EXPECT_FALSE(Machine->CouldBePerformed());
    Machine->Activate();
    // The second call finds the offer finished already, so the starter's calls and the report
    // below appear just once.
    Machine->Activate();
    EXPECT_EQ(starter->Calls, (Names{"hard mode", "game scene"}));
    EXPECT_EQ(reporter->Events, Names{"hard_mode status=backintime"});
}

TEST_F(TimeMachineTest, TheOfferEndsWhenItsBoosterRunsOutButNotWhileTheClockIsUnknown) {
    // No booster runs yet, which looks like one that has ended; only the flag for performing keeps
    // the offer open.
    Finish.Tick(0.1f);
    EXPECT_FALSE(Machine->WasFinished()) << "not performed yet";
    Machine->Perform();
    // Three hours outlast the two-hour booster, so in the next tick only the unavailable clock can
    // hold the finish back.
    clock->Advance(3h);
    clock->SetAvailable(false);
    Finish.Tick(0.1f);
    EXPECT_FALSE(Machine->WasFinished()) << "a booster without a clock counts as paused";
    clock->SetAvailable(true);
    Finish.Tick(0.1f);
    EXPECT_TRUE(Machine->WasFinished());
    EXPECT_EQ(reporter->Events, Names{"hard_mode status=stay"});
    Machine->Activate();
    // An empty list shows that neither hard mode nor the game scene was started.
    EXPECT_TRUE(starter->Calls.empty()) << "activating after the end does nothing";
}

TEST_F(TimeMachineTest, ItsStateIsKeptByHardModeLivesOnlyAndAFinishWithoutPerformingIsNotLoaded) {
    StateSaveHandler handler(Machine);
    Machine->Perform();
    SaveSystem::RestartSettings hard;
    hard.HardMode = true;
    handler.Restart(hard);
    EXPECT_TRUE(Machine->WasPerformed());
    // Default settings stand here for a restart outside hard mode, which clears the flags.
    handler.Restart({});
    EXPECT_FALSE(Machine->WasPerformed());
    // The machine is already clear at this point, so the check that matters is the one on
    // WasFinished: the saved true must not get through.
    SaveSystem::testing::LoadInto(
        handler, SaveSystem::Json::parse(R"({"TimeMachine":{"WasPerformed":false,"WasFinished":true}})"));
    EXPECT_FALSE(Machine->WasPerformed());
    EXPECT_FALSE(Machine->WasFinished());
    SaveSystem::testing::LoadInto(
        handler, SaveSystem::Json::parse(R"({"TimeMachine":{"WasPerformed":true,"WasFinished":true}})"));
    EXPECT_TRUE(Machine->WasFinished());
    // Saving gives back both flags as loaded, so a finished offer survives the round trip.
    EXPECT_EQ(SaveSystem::testing::SaveOf(handler)["TimeMachine"],
              SaveSystem::Json::parse(R"({"WasPerformed":true,"WasFinished":true})"));
}

TEST_F(TimeMachineTest, TheOfferWaitsForTheBuiltSpaceportOnTheMainScreenAndPerformsOnce) {
    auto factory = std::make_shared<GameView::Testing::DialogNames>();
    // With this presenter the manager has no dialog open, which is why the task below is complete
    // right after its start.
    TimeMachineTask task(Machine, std::make_shared<GameView::DialogManager>(
                                      std::make_shared<GameView::Testing::IdlePresenter>(), factory));
    // The port is built, so the location alone refuses here.
    EXPECT_FALSE(task.IsReady("Meta"));
    // Now the location is right and the status refuses; together the two checks cover both halves
    // of IsReady().
    Port->Reset({SpacePortDialog::SpacePortStatus::Building, std::nullopt});
    EXPECT_FALSE(task.IsReady("Main"));
    Port->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
    ASSERT_TRUE(task.IsReady("MainOnEnter"));
    task.Start("MainOnEnter");
    EXPECT_EQ(factory->Opened, Names{"TimeMachinePreview"});
    EXPECT_TRUE(Machine->WasPerformed());
    EXPECT_TRUE(task.IsCompleted());
    // The port is still built and the location is right, so only the earlier performing can
    // refuse.
    EXPECT_FALSE(task.IsReady("Main")) << "performed once";
}

}  // namespace
}  // namespace TimeMachineSystem
