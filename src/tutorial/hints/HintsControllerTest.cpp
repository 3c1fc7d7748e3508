/*
 * Checks the idle hints end to end in a simulated game scene: real installer, launcher, controller
 * and clock, with fakes for settings, dialogs' state and guards. HintsWorld binds the fakes,
 * starts the scene and adds a goals button; the tests then advance time, tap and look at the hand.
 * One test covers launches made by the clock, one covers sequences started by name, and the last
 * covers a launcher whose controller has gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/hints/HintsLayerTemplate.h"
#include "shell/tutorial/IHintsSettings.h"
#include "tutorial/hints/HintLauncherInstaller.h"
#include "tutorial/hints/HintsController.h"
#include "tutorial/hints/HintsControllerClient.h"
#include "tutorial/hints/HintsNames.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "tutorial/testing/LessonCore.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

// One flag drives both answers, and a test may flip it after the scene has started, because the
// container holds this same instance.
class FakeHintsSettings final : public GameView::IHintsSettings {
public:
    bool WillShowMarkers() const override { return !HardMode; }
    bool IsHintsAvailable() const override { return !HardMode; }
    void EnableMarkers(bool) override {}
    bool HardMode = false;
};

// Reports only what Opened says. It isn't linked to the Dialogs dispatcher: an OnOpen sent there
// hides the hand but leaves Opened false, so the two effects of a dialog can be tested apart.
class FakePresenter final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Opened; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    void Close() override {}
    void Clear() override {}
    bool Opened = false;
};

// The game scene with the idle hints installed, the goals open, and the goals button on the main view.
class HintsWorld : public Testing::TutorialWorld {
public:
    // The member initializers have run by now, so the fakes exist before they are bound. The
    // bindings come before Install and Start, so that the scene is built with them, and the button
    // is added to the started scene.
    HintsWorld() {
        GameView::HintsLayerTemplate::Register(Engine->GetTemplates());
        // Leaves the goals unlocked by default. The locked case sets another stub under the same
        // name.
        GuardRegistry->Set(std::make_shared<GameCore::GuardStub>("Goals", true));
        Container.Bind<GameCore::Guard>().FromInstance(GuardRegistry);
        Container.Bind<GameView::IHintsSettings>().FromInstance(Settings);
        Container.Bind<GameView::IDialogPresenter>().FromInstance(Presenter);
        Container.Bind<GameView::DialogEventsDispatcher>().FromInstance(Dialogs);
        Container.Install<HintLauncherInstaller>();
        Start();
        Goals = AddMarkedButton("Goals", {40, 40, 80, 80});
        // Captures this, so a world must stay where it was constructed.
        Goals->OnClick.AddListener([this] { ++GoalsClicks; });
    }

    // Looks the controller up afresh on each call, so it follows a reloaded scene and gives null
    // when there is no controller. The last part of the path has to match
    // HintsControllerClient::ObjectName.
    TutorialPointerBehaviour* Hand() {
        engine::GameObject* controller = Find("Canvas/HintsLayer/HintsController");
        return controller ? controller->GetComponent<HintsControllerBehaviour>()->Pointer : nullptr;
    }
    // Needs both a hand visible through its whole parent chain and the goals button as its target,
    // so a hidden hand that still remembers its target doesn't count.
    bool HandPointsAtGoals() {
        TutorialPointerBehaviour* hand = Hand();
        return hand && hand->GetGameObject().IsActiveInHierarchy() &&
               hand->GetTarget() == &Goals->GetGameObject().GetRectTransform();
    }
    std::shared_ptr<HintsSequenceLauncher> Launcher() { return Container.Resolve<HintsSequenceLauncher>(); }
    // Whole seconds of the hints' clock, and a frame more so that the tick of the last one has run.
    void Seconds(int seconds) { TickSeconds(static_cast<float>(seconds)); }

    std::shared_ptr<GameCore::Guard> GuardRegistry = std::make_shared<GameCore::Guard>();
    std::shared_ptr<FakeHintsSettings> Settings = std::make_shared<FakeHintsSettings>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::shared_ptr<GameView::DialogEventsDispatcher> Dialogs =
        std::make_shared<GameView::DialogEventsDispatcher>();
    engine::widgets::Button* Goals = nullptr;
    int GoalsClicks = 0;
};

// Launches go through the real clock of the scene: one tick a second from when the scene was built.
TEST(HintsControllerTest, TheGoalsHintOnTheGameScene) {
    struct Case {
        const char* Name;
        std::function<void(HintsWorld&)> Act;
    };
    const std::vector<Case> cases = {
        {"the hand shows after thirty ready seconds; a tap on the button ends it and the wait starts over",
         [](HintsWorld& w) {
             ASSERT_NE(w.Hand(), nullptr);
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
             // The checks at 28 and 31 seconds bracket the thirty-second wait with some slack, so
             // they don't hang on the exact frame of a tick.
             w.Seconds(28);
             EXPECT_FALSE(w.HandPointsAtGoals());
             w.Seconds(3);
             EXPECT_TRUE(w.HandPointsAtGoals());
             EXPECT_TRUE(w.Launcher()->IsRunning());
             w.Tap(w.Goals->GetGameObject());
             // Gives the running sequence frames in which to notice the tap and finish before the
             // state is read.
             w.Tick(2);
             EXPECT_EQ(w.GoalsClicks, 1);
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
             EXPECT_FALSE(w.Launcher()->IsRunning());
             // The same 28 and 3 seconds again show that the wait restarted from zero. Had the
             // earlier time been kept, the hand would be back within a second or so.
             w.Seconds(28);
             EXPECT_FALSE(w.HandPointsAtGoals());
             w.Seconds(3);
             EXPECT_TRUE(w.HandPointsAtGoals());
         }},
        {"a tap anywhere else ends the hint",
         [](HintsWorld& w) {
             w.Seconds(31);
             ASSERT_TRUE(w.HandPointsAtGoals());
             w.TapAt(300, 700);
             w.Tick(2);
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
             // The tap at this point ends the hint without reaching the button, so no click is
             // counted.
             EXPECT_EQ(w.GoalsClicks, 0);
             EXPECT_FALSE(w.Launcher()->IsRunning());
         }},
        {"a dialog over an empty layer hides the hand while the hint goes on; the last one closing shows it",
         [](HintsWorld& w) {
             w.Seconds(31);
             ASSERT_TRUE(w.HandPointsAtGoals());
             engine::GameObject* dialog = w.Find("Canvas/MainView");
             // A non-null previous dialog stands for one opened over another, so the hand must
             // stay.
             w.Dialogs->OnOpen(dialog, dialog);
             EXPECT_TRUE(w.Hand()->GetGameObject().IsActiveSelf()) << "a dialog over another changes nothing";
             // With no previous dialog the layer was empty, and this is the call that hides the
             // hand. The sequence goes on underneath, which is why closing can bring the same hand
             // back without a new wait.
             w.Dialogs->OnOpen(dialog, nullptr);
             w.Tick();
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
             EXPECT_TRUE(w.Launcher()->IsRunning());
             w.Dialogs->OnClose();
             w.Tick();
             EXPECT_TRUE(w.HandPointsAtGoals());
         }},
        {"a tutorial stage starting hides the hand and ends the hint; none launches while it plays",
         [](HintsWorld& w) {
             w.AddStage("Lesson",
                        [](TutorialLayer& layer) { return Testing::WaitThenFinish(layer, 60 * 40, true); },
                        {"Main"});
             w.Seconds(31);
             ASSERT_TRUE(w.HandPointsAtGoals());
             // The checks right after this run with no tick between, so the stage must end the
             // hint synchronously.
             w.Report("Main");
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
             EXPECT_FALSE(w.Launcher()->IsRunning());
             // Longer than the 31 seconds that were enough for a hand above, so its absence comes
             // from the playing stage and not from a short wait.
             w.Seconds(35);
             EXPECT_FALSE(w.HandPointsAtGoals());
         }},
        {"the button going away ends the hint",
         [](HintsWorld& w) {
             w.Seconds(31);
             ASSERT_TRUE(w.HandPointsAtGoals());
             w.Goals->GetGameObject().SetActive(false);
             w.Tick(2);
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
             EXPECT_FALSE(w.Launcher()->IsRunning());
         }},
        {"in hard mode no hint launches",
         [](HintsWorld& w) {
             w.Settings->HardMode = true;
             // Twice the thirty-second wait and a little more, so a launch that was merely late
             // would still be caught.
             w.Seconds(61);
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
         }},
        {"an open dialog keeps the wait at zero",
         [](HintsWorld& w) {
             w.Presenter->Opened = true;
             w.Seconds(20);
             w.Presenter->Opened = false;
             // 48 seconds have passed by now, but only the 28 since the dialog closed count. Three
             // more make 31 and bring the hand.
             w.Seconds(28);
             EXPECT_FALSE(w.HandPointsAtGoals());
             w.Seconds(3);
             EXPECT_TRUE(w.HandPointsAtGoals());
         }},
        {"while the goals are locked there is no goals hint",
         [](HintsWorld& w) {
             w.GuardRegistry->Set(std::make_shared<GameCore::GuardStub>("Goals", false));
             w.Seconds(61);
             EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh world for each case keeps clocks, attempt counts and flipped fakes from leaking
        // into the next.
        HintsWorld world;
        c.Act(world);
    }
}

// The sequences a hint control of the scene starts by name.
TEST(HintsControllerTest, TheSequencesByNameEndByTheirOwnRules) {
    {
        SCOPED_TRACE("the store's button, then its video offer for three seconds");
        HintsWorld w;
        engine::widgets::Button* store = w.AddMarkedButton("StoreHint", {200, 40, 80, 80});
        engine::widgets::Button* video = w.AddMarkedButton("VideoHint", {200, 200, 80, 80});
        // Stays empty until the handler runs, which sets "not reported yet" apart from "reported
        // false".
        std::optional<bool> fully;
        w.Launcher()->StartSequence(std::string(HintsNames::Store), [&](bool f) { fully = f; });
        w.Tick(2);
        EXPECT_EQ(w.Hand()->GetTarget(), &store->GetGameObject().GetRectTransform());
        w.Tap(store->GetGameObject());
        w.Tick(3);
        EXPECT_EQ(w.Hand()->GetTarget(), &video->GetGameObject().GetRectTransform());
        EXPECT_TRUE(w.Hand()->GetGameObject().IsActiveSelf());
        // The offer is still shown after 2.5 seconds, and the extra second makes 3.5, past its
        // limit of three.
        w.TickSeconds(2.5f);
        EXPECT_TRUE(w.Hand()->GetGameObject().IsActiveSelf());
        w.TickSeconds(1.0f);
        EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
        EXPECT_EQ(fully, std::optional<bool>(false)) << "the video offer was not tapped";
    }
    {
        SCOPED_TRACE("the mini-games' button for ten seconds");
        HintsWorld w;
        // The button is never tapped, so only the time-out can end this sequence. 9.5 seconds fall
        // short of ten and 10.5 go past it.
        w.AddMarkedButton("MiniGames", {200, 40, 80, 80});
        std::optional<bool> fully;
        w.Launcher()->StartSequence(std::string(HintsNames::MiniGames), [&](bool f) { fully = f; });
        w.TickSeconds(9.5f);
        EXPECT_TRUE(w.Hand()->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(fully.has_value());
        w.TickSeconds(1.0f);
        EXPECT_FALSE(w.Hand()->GetGameObject().IsActiveSelf());
        // Checks only that the handler was called, not which value it got.
        EXPECT_TRUE(fully.has_value());
    }
    {
        SCOPED_TRACE("the businesses' button until tapped, which performs it");
        HintsWorld w;
        engine::widgets::Button* businesses = w.AddMarkedButton("Businesses", {200, 40, 80, 80});
        std::optional<bool> fully;
        w.Launcher()->StartSequence(std::string(HintsNames::Business), [&](bool f) { fully = f; });
        // Twice the ten seconds that end the mini-games hint, to show that this one has no such
        // limit.
        w.TickSeconds(20.0f);
        EXPECT_TRUE(w.Hand()->GetGameObject().IsActiveSelf()) << "no time-out";
        w.Tap(businesses->GetGameObject());
        w.Tick(3);
        EXPECT_EQ(fully, std::optional<bool>(true));
    }
}

TEST(HintsControllerTest, ALauncherWithoutItsSceneStartsNothingAndOffersNoHints) {
    std::optional<HintsWorld> world;
    world.emplace();
    // Holding the launcher here lets the test watch the same one across the scene reload.
    std::shared_ptr<HintsSequenceLauncher> launcher = world->Launcher();
    EXPECT_TRUE(launcher->IsHintsAvailable());
    world->Engine->GetScenes().Load("Core");
    world->Tick();
    ASSERT_NE(launcher->GetController(), nullptr) << "the new scene attached its own controller";
    // Destroys the object without a Detach call, so the launcher has to find out from the
    // controller's lifetime that its pointer is stale.
    world->Find("Canvas/HintsLayer/HintsController")->Destroy();
    world->Tick();
    EXPECT_EQ(launcher->GetController(), nullptr);
    EXPECT_FALSE(launcher->IsHintsAvailable());
    bool reported = false;
    // With no controller the request is dropped and the handler is never called, so a caller
    // mustn't wait for it.
    launcher->StartSequence(std::string(HintsNames::Goals), [&](bool) { reported = true; });
    EXPECT_FALSE(launcher->IsRunning());
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace Tutorial
