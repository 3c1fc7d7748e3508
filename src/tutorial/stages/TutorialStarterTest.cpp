/*
 * Drives the starter through a whole TutorialWorld: a test adds stages, reports a location, ticks
 * the frames and compares the recorded events with the exact expected list. A run shows there as
 * "started" and "marked" entries for its stages and a single "finished" at its end. Several tests
 * also check that the queue, the overlay and the progress are released, since a run left open
 * would block every later start.
 */
#include "tutorial/stages/TutorialStarter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Events = std::vector<std::string>;
using Testing::TutorialWorld;

class TutorialStarterTest : public ::testing::Test {
protected:
    TutorialStarterTest() { World.Start(); }

    TutorialWorld World;
};

// Traces the selection in list order: Elsewhere does not accept Main, NotReady accepts it but is
// not ready, so First starts. Second is picked when First ends, without another report, which is
// why "finished" comes once and last.
TEST_F(TutorialStarterTest, ALocationStartsTheFirstReadyStageAndItsChainInOneRun) {
    World.AddFinishingStage("Elsewhere", {"Meta"});
    auto notReady = World.AddFinishingStage("NotReady", {"Main"});
    World.Scripts.back()->Ready = false;
    World.AddFinishingStage("First", {"Main"});
    World.AddFinishingStage("Second");

    EXPECT_TRUE(World.Queue->WillStartNextTask("Main"));
    World.Report("Main");
    EXPECT_TRUE(World.Queue->IsRunning()) << "the run holds the queue";
    EXPECT_TRUE(World.Overlay()->IsActiveSelf());
    World.Tick(4);

    EXPECT_EQ(World.Recorder->Events,
              (Events{"started First", "marked First", "started Second", "marked Second", "finished"}));
    EXPECT_FALSE(World.Queue->IsRunning());
    EXPECT_FALSE(World.Overlay()->IsActiveSelf()) << "the overlay goes with the end of the run";
    EXPECT_FALSE(World.Progress()->IsRunning());
    EXPECT_TRUE(World.Progress()->IsPassed("First"));
    EXPECT_FALSE(World.Progress()->IsPassed("Elsewhere"));
    EXPECT_FALSE(World.Progress()->IsPassed(notReady->Name()));
}

// Second is ready when First ends, but First refuses to continue, so TryToContinueStages returns
// null without looking at the list.
TEST_F(TutorialStarterTest, AStageThatDoesNotChainEndsTheRun) {
    World.AddFinishingStage("First")->SetContinueStages(false);
    World.AddFinishingStage("Second");

    World.Report("Main");
    World.Tick(4);
    EXPECT_EQ(World.Recorder->Events, (Events{"started First", "marked First", "finished"}));

    World.Report("Main");
    World.Tick(4);
    EXPECT_TRUE(World.Progress()->IsPassed("Second")) << "it starts at the next report";
}

// Teaching comes first in the list and is ready, yet IsStageAvailable turns it down while the
// switch is off, and the search goes on to Always.
TEST_F(TutorialStarterTest, WithTheTutorialOffOnlyStagesShownAlwaysStart) {
    World.Game->ShowTutorial = false;
    World.AddFinishingStage("Teaching");
    World.AddFinishingStage("Always")->SetShowAlways(true);

    World.Report("Main");
    World.Tick(4);
    EXPECT_EQ(World.Recorder->Events, (Events{"started Always", "marked Always", "finished"}));
}

TEST_F(TutorialStarterTest, APassedStageNeverStartsAgainButCanBeForced) {
    World.AddFinishingStage("Once");
    World.Progress()->MarkStageAsPassed("Once");

    EXPECT_FALSE(World.Queue->WillStartNextTask("Main"));
    World.Report("Main");
    EXPECT_TRUE(World.Recorder->Events.empty());

    World.Starter()->ForceStartStage("Once", "Main");
    // Once already holds the run at this point, so this call returns at the IsRunning check and
    // the events show one run only.
    World.Starter()->ForceStartStage("Unknown", "Main");
    World.Tick(4);
    EXPECT_EQ(World.Recorder->Events, (Events{"started Once", "marked Once", "finished"}));
}

TEST_F(TutorialStarterTest, AStageNeedsTheStagesItDependsOn) {
    auto later = World.AddFinishingStage("Later");
    later->SetDependentStages(std::vector<std::string>{"Earlier"});
    EXPECT_FALSE(World.Queue->WillStartNextTask("Main"));
    // Earlier was never added as a stage: the dependency asks for the passed mark alone, not for
    // an entry in the list.
    World.Progress()->MarkStageAsPassed("Earlier");
    EXPECT_TRUE(World.Queue->WillStartNextTask("Main"));
}

// The queue asks for a ready stage on every post: a passed stage's script is not asked again, and
// each stage comes back with a new life (the progress reset) or when it is added later.
TEST_F(TutorialStarterTest, PassedStagesAreNotAskedUntilANewLifeAndLaterStagesAreAsked) {
    World.AddFinishingStage("Passed");
    World.Progress()->MarkStageAsPassed("Passed");
    World.AddFinishingStage("Waiting");
    World.Scripts.back()->Ready = false;
    EXPECT_FALSE(World.Queue->WillStartNextTask("Main"));
    EXPECT_FALSE(World.Queue->WillStartNextTask("Main"));
    // Each script counts how often it was asked whether it is ready. Two queries leave the passed
    // stage at 0 and bring the waiting one to 2, as a "not ready" answer is not kept.
    EXPECT_EQ(World.Scripts[0]->Asked, 0);
    EXPECT_EQ(World.Scripts[1]->Asked, 2);

    World.AddFinishingStage("Added");
    EXPECT_TRUE(World.Queue->WillStartNextTask("Main")) << "a stage added later";
    World.Progress()->MarkStageAsPassed("Added");
    EXPECT_FALSE(World.Queue->WillStartNextTask("Main"));

    World.Progress()->Reset();
    EXPECT_TRUE(World.Queue->WillStartNextTask("Main")) << "a new life";
    // After the reset Passed is first in the list again and ready, so the search asks it once and
    // stops there.
    EXPECT_EQ(World.Scripts[0]->Asked, 1);
}

// A stage that does not mark itself passed and is still ready follows itself in the same run.
TEST_F(TutorialStarterTest, AnUnpassedStageThatIsStillReadyRunsAgain) {
    World.AddStage("Repeat", [&](TutorialLayer& layer) {
        // The second run withdraws the readiness, or the stage would follow itself without end.
        // The order matters: the flag must fall before the steps end, because the follower is
        // chosen right after them.
        if (World.Scripts.front()->Runs == 2) {
            World.Scripts.front()->Ready = false;
        }
        return Testing::WaitThenFinish(layer, 1, false);
    });

    World.Report("Main");
    World.Tick(6);
    EXPECT_EQ(World.Recorder->Events, (Events{"started Repeat", "started Repeat", "finished"}));
    EXPECT_FALSE(World.Progress()->IsPassed("Repeat"));
}

// Waits a frame before it throws, so the error comes out of a routine already under way and not
// out of the call that made it.
engine::Routine Failing(TutorialLayer&) {
    co_yield engine::NextFrame{};
    throw std::runtime_error("broken step");
}

// A failing step ends the run as its end would, so that the queue is free again.
TEST_F(TutorialStarterTest, AFailingStepEndsTheRunAndLeavesTheStageNotPassed) {
    platform::testing::LogCapture log;
    World.AddStage("Broken", &Failing);
    World.AddFinishingStage("Next");

    World.Report("Main");
    World.Tick(4);
    // Next is ready, yet it does not start: a failed stage is not asked for a follower. The run
    // still reports its end, without a "marked" entry for Broken.
    EXPECT_EQ(World.Recorder->Events, (Events{"started Broken", "finished"}));
    EXPECT_FALSE(World.Queue->IsRunning());
    EXPECT_FALSE(World.Starter()->IsRunning());
    EXPECT_FALSE(World.Progress()->IsRunning());
    EXPECT_FALSE(World.Progress()->IsPassed("Broken"));
    EXPECT_FALSE(World.Overlay()->IsActiveSelf());
    EXPECT_TRUE(log.Contains("Broken"));
}

// The test below never taps, so this routine stays suspended at its wait until the overlay takes
// it away.
engine::Routine WaitForATap(TutorialLayer& layer) {
    co_yield layer.WaitUserInteraction();
    layer.ReportStageFinished();
}

TEST_F(TutorialStarterTest, ADestroyedOverlayFreesTheQueue) {
    platform::testing::LogCapture log;
    World.AddStage("Waiting", &WaitForATap);
    World.Report("Main");
    World.Tick(2);
    ASSERT_TRUE(World.Queue->IsRunning());

    // Destroying the overlay drops the suspended routine, and the destructor of its RunEnd calls
    // AbortRun. That is where "finished" and the logged stage name come from, as the routine
    // itself never gets past its wait.
    World.Overlay()->Destroy();
    World.Tick();
    EXPECT_EQ(World.Recorder->Events, (Events{"started Waiting", "finished"}));
    EXPECT_FALSE(World.Queue->IsRunning());
    EXPECT_FALSE(World.Progress()->IsRunning());
    EXPECT_FALSE(World.Progress()->IsPassed("Waiting"));
    EXPECT_TRUE(log.Contains("Waiting"));
}

TEST_F(TutorialStarterTest, WithoutAGameSceneNothingStartsForGood) {
    platform::testing::LogCapture log;
    World.AddFinishingStage("Any");
    World.Engine->GetScenes().Register("Empty", [](engine::Scene&) {});
    World.Engine->GetScenes().Load("Empty");
    World.Tick(2);
    // No tick follows: the layer has no scene to start the run in, so the starter gives it up
    // within the report and is free again at once.
    World.Report("Main");
    EXPECT_FALSE(World.Queue->IsRunning());
    EXPECT_FALSE(World.Starter()->IsRunning());
}

// Passes only the step's own name; the stage name in the recorded "step Tap/Tapped" is added on
// the way to the handlers.
engine::Routine TapTheOverlay(TutorialLayer& layer) {
    co_yield layer.WaitUserInteraction();
    layer.ReportStepFinished("Tapped");
    layer.ReportStageFinished();
}

// The wait names no control, so a tap at an arbitrary point ends it. The queue is checked before
// the tap to show that the ticks alone do not.
TEST_F(TutorialStarterTest, AnyTapCompletesAWaitWithoutAControl) {
    World.AddStage("Tap", &TapTheOverlay);
    World.Report("Main");
    World.Tick(2);
    EXPECT_TRUE(World.Queue->IsRunning());
    World.TapAt(200, 400);
    World.Tick(2);
    EXPECT_EQ(World.Recorder->Events, (Events{"started Tap", "step Tap/Tapped", "marked Tap", "finished"}));
}

}  // namespace
}  // namespace Tutorial
