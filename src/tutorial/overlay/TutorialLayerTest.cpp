/*
 * Checks how the tutorial reacts to the game's dialogs and how a stage's reports turn into
 * recorded events. The recorder notes closes and clears as strings, and the fixture binds it into
 * the world's container before the world starts. Stages are coroutines that report to the layer; a
 * test triggers one with a named report, lets time pass in ticks and compares the whole event
 * list, so order and repeats count.
 */
#include "tutorial/overlay/TutorialLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tutorial/handlers/TutorialHandlers.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Events = std::vector<std::string>;

// The game's dialogs as calls.
class PresenterRecorder final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Opened; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    void Close() override {
        Calls.push_back("close");
        Opened = false;
    }
    void Clear() override {
        Calls.push_back("clear");
        Opened = false;
    }

    // Starts open, so the first close has something to act on; Close and Clear both reset it.
    bool Opened = true;
    std::vector<std::string> Calls;
};

TEST(DialogTutorialHandlerTest, AStartingStageClosesTheOpenGameDialog) {
    auto presenter = std::make_shared<PresenterRecorder>();
    DialogTutorialHandler handler{di::Optional<GameView::IDialogPresenter>(presenter)};
    handler.OnStageStarted("A");
    handler.OnStageStarted("B");
    handler.OnStageFinished();
    EXPECT_EQ(presenter->Calls, (Events{"close"})) << "nothing to close the second time";
    // With no presenter bound, a starting stage must simply pass.
    DialogTutorialHandler alone{di::Optional<GameView::IDialogPresenter>()};
    alone.OnStageStarted("A");
}

class TutorialLayerTest : public ::testing::Test {
protected:
    TutorialLayerTest() {
        // The member initialiser has already made the presenter by now, and binding precedes Start
        // so that the started world can use it.
        World.Container.Bind<GameView::IDialogPresenter>().FromInstance(Presenter);
        World.Start();
    }

    Testing::TutorialWorld World;
    std::shared_ptr<PresenterRecorder> Presenter = std::make_shared<PresenterRecorder>();
};

TEST_F(TutorialLayerTest, OpeningTheMainLayerClearsTheGameDialogs) {
    EXPECT_TRUE(World.Layer()->IsOnMainLayer());
    World.Layer()->OpenMainLayer();
    EXPECT_EQ(Presenter->Calls, (Events{"clear"}));
    EXPECT_TRUE(World.Layer()->IsOnMainLayer());
}

engine::Routine ReportSteps(TutorialLayer& layer) {
    layer.ReportStepFinished("First");
    co_yield engine::NextFrame{};
    layer.ReportStageFinished();
}

TEST_F(TutorialLayerTest, AStartDelayComesBeforeTheFirstStep) {
    auto stage = World.AddStage("Late", &ReportSteps);
    stage->SetStartDelay(1.0f);
    World.Report("Main");
    // Half a second is short of the one-second delay, so just the start is recorded; 0.6 more
    // makes 1.1 and lets the steps run.
    World.TickSeconds(0.5f);
    EXPECT_EQ(World.Recorder->Events, (Events{"started Late"}));
    World.TickSeconds(0.6f);
    EXPECT_EQ(World.Recorder->Events, (Events{"started Late", "step Late/First", "marked Late", "finished"}));
}

TEST_F(TutorialLayerTest, OutsideARunNoStageIsReportedPassed) {
    // No stage is running here, so the report must leave both the progress and the events empty.
    World.Layer()->ReportStageFinished();
    EXPECT_TRUE(World.Progress()->GetAllPassedStages().empty());
    EXPECT_TRUE(World.Recorder->Events.empty());
}

}  // namespace
}  // namespace Tutorial
