/*
 * Drives a real manager, factory and presenter over a simulated world, and checks what a player
 * and the dialog handlers would notice. Each test opens, pushes or closes by name, advances time
 * with Tick or TickSeconds, then looks at the panels in the scene, their alpha, the background and
 * the recorded events. A hide or a show lasts 0.2 seconds and a swap runs them one after the
 * other, so a full swap takes 0.4 seconds. State checked before the first tick is state that the
 * call itself must set.
 */
#include "shell/dialogs/DialogManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/Image.h"
#include "platform/testing/LogCapture.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/DialogManagerBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/layer/DialogLayerClient.h"
#include "shell/dialogs/standard/StandardDialogTemplates.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/dialogs/testing/RecordingDialogHandler.h"

namespace GameView {
namespace {

using Testing::DialogWorld;
using ::testing::ElementsAre;

// Only Restart has a second path, which takes the place of the first once the game state is in
// hard mode.
constexpr ProjectUtils::DialogTemplate TestDialogs[] = {
    {"Settings", "Prefabs/SettingsDialogPanel"},
    {"Language", "Prefabs/LanguageDialogPanel"},
    {"Developer", "Prefabs/DevelopmentDialogPanel"},
    {"Restart", "Prefabs/RestartDialogPanel", "Prefabs/HardModeRestartDialogPanel"},
};

// Wires the manager by hand over the world's container, with one attached layer and one recording
// handler, so each test starts with no dialog open.
class DialogManagerTest : public ::testing::Test {
protected:
    DialogManagerTest() {
        world.RegisterPanel("Prefabs/SettingsDialogPanel");
        world.RegisterPanel("Prefabs/LanguageDialogPanel");
        // The panel registered with false is the one without animation; it steps aside without a
        // fade.
        world.RegisterPanel("Prefabs/DevelopmentDialogPanel", false);
        world.RegisterPanel("Prefabs/RestartDialogPanel");
        world.RegisterPanel("Prefabs/HardModeRestartDialogPanel");
        world.RegisterPanel("Prefabs/InfoLikePanel");
        dispatcher->AddHandler(&handler);
        // Whatever resolves the presenter from the container gets the same one that the manager
        // uses, so closing from inside a panel and closing through the manager act on the same
        // state.
        world.Container.Bind<IDialogPresenter>().FromInstance(presenter);
        auto factory =
            std::make_shared<DialogFactory>(world.Container.Resolve<ProjectUtils::IGameObjectFactory>());
        factory->SetResourcesPath(world.State, TestDialogs);
        manager = std::make_shared<DialogManager>(presenter, factory);
        // Gives the presenter its layer. The manager refuses to open anything while none is
        // attached.
        layer = world.CreateLayer(presenter);
    }

    // Adds the suffix to the name, so "Settings" is looked up as SettingsDialogPanel. An inactive
    // panel is still found and a destroyed one gives null, which is how the tests tell a covered
    // dialog from one that is gone.
    engine::GameObject* Panel(std::string_view name) {
        return world.Find("Screen/DialogLayer/" + std::string(name) + "DialogPanel");
    }
    engine::GameObject* Background() { return world.Find("Screen/DialogLayer/Background"); }
    engine::widgets::Image* BackgroundImage() { return Background()->GetComponent<engine::widgets::Image>(); }
    engine::GameObject* Blocker() { return world.Find("Screen/DialogLayer/InputBlocker"); }
    // Opens and lets every animation end.
    engine::GameObject* Shown(std::string_view name) {
        engine::GameObject* panel = manager->Open(name);
        // One second is well over the 0.4 that a hide followed by a show needs.
        world.TickSeconds(1.0f);
        return panel;
    }

    platform::testing::LogCapture log;
    DialogWorld world;
    Testing::RecordingDialogHandler handler;
    std::shared_ptr<DialogEventsDispatcher> dispatcher = std::make_shared<DialogEventsDispatcher>();
    // Its initializer reads dispatcher, so it must stay declared after it: members are initialized
    // in the order of declaration.
    std::shared_ptr<DefaultDialogPresenter> presenter = std::make_shared<DefaultDialogPresenter>(dispatcher);
    std::shared_ptr<DialogManager> manager;
    PopUpBehaviour* layer = nullptr;
};

TEST_F(DialogManagerTest, OpenGrowsThePanelInOverTheFadingBackgroundIn0_2Seconds) {
    EXPECT_FALSE(manager->IsOpened());
    EXPECT_FALSE(BackgroundImage()->IsEnabled());

    engine::GameObject* panel = manager->Open("Settings");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, Panel("Settings"));
    EXPECT_TRUE(manager->IsOpened());
    EXPECT_TRUE(manager->IsAnimating());
    EXPECT_TRUE(panel->IsActiveSelf());
    // Alpha and scale are already zero before the first tick, so the panel can't flash up at full
    // size for a frame.
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*panel), 0.0f);
    EXPECT_FLOAT_EQ(panel->GetRectTransform().GetLocalScale().X, 0.0f);
    EXPECT_TRUE(BackgroundImage()->IsEnabled());
    // The event comes with the call, not at the end of the animation. The dash stands for no
    // previous dialog.
    EXPECT_THAT(handler.Events, ElementsAre("Open(SettingsDialogPanel,-)"));

    world.Tick(7);  // half way
    // Wide bounds: they prove that the fade is under way without fixing its curve.
    EXPECT_GT(DialogWorld::Alpha(*panel), 0.3f);
    EXPECT_LT(DialogWorld::Alpha(*panel), 0.95f);
    EXPECT_GT(BackgroundImage()->GetColour().A, 40);
    EXPECT_LT(BackgroundImage()->GetColour().A, 150);
    EXPECT_TRUE(manager->IsAnimating());

    world.Tick(8);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*panel), 1.0f);
    EXPECT_FLOAT_EQ(panel->GetRectTransform().GetLocalScale().X, 1.0f);
    // The background stops at 60 percent opacity: 0.6 * 255 = 153.
    EXPECT_EQ(BackgroundImage()->GetColour().A, 153);
    EXPECT_FALSE(manager->IsAnimating());
}

TEST_F(DialogManagerTest, OpeningOverAShownDialogHidesAndDestroysItFirst) {
    engine::GameObject* a = Shown("Settings");
    handler.Events.clear();

    engine::GameObject* b = manager->Open("Language");
    ASSERT_NE(b, nullptr);
    // The second name is the dialog being replaced. It is reported at once, though that panel is
    // still on the screen.
    EXPECT_THAT(handler.Events, ElementsAre("Open(LanguageDialogPanel,SettingsDialogPanel)"));
    EXPECT_FALSE(b->IsActiveSelf());  // waits for the hide

    world.Tick(7);
    EXPECT_GT(DialogWorld::Alpha(*a), 0.05f);
    EXPECT_LT(DialogWorld::Alpha(*a), 0.7f);
    EXPECT_FALSE(b->IsActiveSelf());

    world.Tick(8);
    EXPECT_EQ(Panel("Settings"), nullptr);
    EXPECT_TRUE(b->IsActiveSelf());
    // The hide has ended and the show has begun, with no idle gap between them in which input
    // would get through.
    EXPECT_TRUE(manager->IsAnimating());

    world.TickSeconds(0.2f);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*b), 1.0f);
    EXPECT_FALSE(manager->IsAnimating());
    // The background is back at its full 153 after the swap, as with a dialog opened alone.
    EXPECT_EQ(BackgroundImage()->GetColour().A, 153);
}

// The instruction holds back the hide of the old dialog as well as the show of the new one, so the
// player keeps looking at the old one while the new one gets ready.
TEST_F(DialogManagerTest, AStartInstructionKeepsTheShownDialogUntilItIsDone) {
    class Gate final : public engine::AsyncOperation {
    public:
        // Reads a plain flag, so the test decides at which moment the wait ends.
        bool IsDone() const override { return Open; }
        float GetProgress() const override { return Open ? 1.0f : 0.0f; }
        bool Open = false;
    };
    engine::GameObject* a = Shown("Settings");
    auto gate = std::make_shared<Gate>();
    engine::GameObject* b = manager->Open("Language", gate);
    world.TickSeconds(0.5f);
    EXPECT_FALSE(b->IsActiveSelf());
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*a), 1.0f);  // not even hidden yet
    // Waiting counts as animating, even though nothing moves on the screen.
    EXPECT_TRUE(manager->IsAnimating());

    gate->Open = true;
    // The first 0.2 seconds go to the hide of the old dialog and the next 0.2 to the show of the
    // new one.
    world.TickSeconds(0.2f);
    EXPECT_EQ(Panel("Settings"), nullptr);
    world.TickSeconds(0.2f);
    EXPECT_TRUE(b->IsActiveSelf());
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*b), 1.0f);
    EXPECT_FALSE(manager->IsAnimating());
}

TEST_F(DialogManagerTest, PushKeepsTheCoveredDialogAndCloseBringsItBack) {
    engine::GameObject* a = Shown("Settings");
    handler.Events.clear();

    engine::GameObject* b = manager->Push("Language");
    world.TickSeconds(0.2f);
    EXPECT_FALSE(a->IsActiveSelf());  // stepped aside, not destroyed
    EXPECT_EQ(Panel("Settings"), a);
    world.TickSeconds(0.2f);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*b), 1.0f);

    manager->Close();
    // Still open right after Close, because the covered dialog takes over as the current one.
    EXPECT_TRUE(manager->IsOpened());
    world.TickSeconds(0.2f);
    EXPECT_EQ(Panel("Language"), nullptr);
    EXPECT_TRUE(a->IsActiveSelf());
    world.TickSeconds(0.2f);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*a), 1.0f);
    // Going back to a covered dialog is reported as an Open of it, with the closed one as the
    // previous dialog. No Close is sent, since a dialog is still open.
    EXPECT_THAT(handler.Events, ElementsAre("Open(LanguageDialogPanel,SettingsDialogPanel)",
                                            "Open(SettingsDialogPanel,LanguageDialogPanel)"));
}

TEST_F(DialogManagerTest, APanelWithoutAnimationStepsAsideAtOnceWhenCovered) {
    engine::GameObject* plain = Shown("Developer");
    EXPECT_TRUE(plain->IsActiveSelf());

    engine::GameObject* b = manager->Push("Settings");
    // Checked without a tick: with no fade to wait for, the panel goes inactive inside Push.
    EXPECT_FALSE(plain->IsActiveSelf());
    EXPECT_EQ(presenter->PushedCount(), 1u);
    world.TickSeconds(0.2f);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*b), 1.0f);

    manager->Close();
    world.TickSeconds(0.2f);
    EXPECT_EQ(Panel("Settings"), nullptr);
    EXPECT_TRUE(plain->IsActiveSelf());
    // One tick is enough for the return, as this panel has no show animation to play.
    world.Tick();
    EXPECT_FALSE(manager->IsAnimating());
}

TEST_F(DialogManagerTest, ClosingTheLastDialogFadesTheBackgroundOutAndReportsOneClose) {
    Shown("Settings");
    handler.Events.clear();

    manager->Close();
    // IsOpened turns false when the close starts, while IsAnimating stays true until the fade
    // ends. Code that needs an empty screen has to look at both.
    EXPECT_FALSE(manager->IsOpened());
    EXPECT_TRUE(manager->IsAnimating());
    EXPECT_THAT(handler.Events, ElementsAre("Close"));

    world.Tick(7);
    EXPECT_TRUE(BackgroundImage()->IsEnabled());
    EXPECT_GT(BackgroundImage()->GetColour().A, 5);
    EXPECT_LT(BackgroundImage()->GetColour().A, 120);
    world.Tick(8);
    // The image is switched off at the end and not just made transparent.
    EXPECT_FALSE(BackgroundImage()->IsEnabled());
    EXPECT_EQ(Panel("Settings"), nullptr);
    EXPECT_FALSE(manager->IsAnimating());

    // With nothing open, Close sends no second event.
    manager->Close();
    EXPECT_THAT(handler.Events, ElementsAre("Close"));
}

// Language waits for Settings to fade out when Restart replaces it. The waiting panel has to be
// destroyed, or it would stay in the layer, inactive, with nothing left to show or close it.
TEST_F(DialogManagerTest, OpeningWhileAHideRunsDropsTheNeverShownPanel) {
    engine::GameObject* a = Shown("Settings");
    engine::GameObject* b = manager->Open("Language");
    world.Tick(3);
    ASSERT_FALSE(b->IsActiveSelf());

    engine::GameObject* c = manager->Open("Restart");
    // The tick lets the destruction of the waiting panel take effect.
    world.Tick();
    EXPECT_EQ(Panel("Language"), nullptr);  // destroyed at once, never shown
    EXPECT_FALSE(c->IsActiveSelf());
    EXPECT_EQ(Panel("Settings"), a);

    // 0.15 seconds is less than a full hide of 0.2, so this passes only if the ticks already spent
    // on hiding Settings count. A hide started anew by the second Open would still be running.
    world.TickSeconds(0.15f);
    EXPECT_EQ(Panel("Settings"), nullptr);
    EXPECT_TRUE(c->IsActiveSelf());
    world.TickSeconds(0.2f);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*c), 1.0f);
    EXPECT_FALSE(manager->IsAnimating());
}

// The same moment as in the test before, but with Push: the waiting panel is kept as a covered
// dialog although the player has not seen it yet.
TEST_F(DialogManagerTest, PushingWhileAHideRunsKeepsTheNeverShownPanelCovered) {
    Shown("Settings");
    engine::GameObject* b = manager->Open("Language");
    world.Tick(3);

    engine::GameObject* c = manager->Push("Restart");
    EXPECT_FALSE(b->IsActiveSelf());
    EXPECT_EQ(presenter->PushedCount(), 1u);
    // Covers what is left of the first hide and the whole show of Restart.
    world.TickSeconds(0.4f);
    EXPECT_TRUE(c->IsActiveSelf());
    EXPECT_EQ(Panel("Settings"), nullptr);

    manager->Close();
    world.TickSeconds(0.4f);
    EXPECT_EQ(Panel("Restart"), nullptr);
    // Closing Restart brings Language back, and this is the first time that it is shown.
    EXPECT_EQ(Panel("Language"), b);
    EXPECT_TRUE(b->IsActiveSelf());
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*b), 1.0f);
}

// Three dialogs are stacked, two covered and one shown. The covered ones are invisible and go
// without a fade; only the shown one plays its hide.
TEST_F(DialogManagerTest, ClearDropsTheCoveredDialogsAtOnceAndHidesTheShownOne) {
    Shown("Settings");
    manager->Push("Language");
    world.TickSeconds(0.4f);
    manager->Push("Restart");
    world.TickSeconds(0.4f);
    handler.Events.clear();

    presenter->Clear();
    world.Tick();
    EXPECT_EQ(Panel("Settings"), nullptr);
    EXPECT_EQ(Panel("Language"), nullptr);
    EXPECT_NE(Panel("Restart"), nullptr);
    EXPECT_FALSE(manager->IsOpened());
    world.TickSeconds(0.2f);
    EXPECT_EQ(Panel("Restart"), nullptr);
    // One Close for the whole stack, not one for each dialog dropped.
    EXPECT_THAT(handler.Events, ElementsAre("Close"));
    EXPECT_EQ(presenter->PushedCount(), 0u);
}

TEST_F(DialogManagerTest, RestartOpensTheHardModePanelOnceTheLifeIsHardMode) {
    EXPECT_EQ(Shown("Restart")->GetName(), "RestartDialogPanel");
    // Changed after the factory was set up: the path is chosen at each opening, so the next
    // Restart gets the other panel without a new setup.
    world.State->HardMode = true;
    EXPECT_EQ(Shown("Restart")->GetName(), "HardModeRestartDialogPanel");
}

TEST_F(DialogManagerTest, TypedOpenWithoutTheComponentGivesNullAndTheDialogStaysOpen) {
    // The panel has no PopUpBehaviour, as that component sits on the layer. A null from the typed
    // Open therefore does not mean that nothing opened.
    EXPECT_EQ(manager->Open<PopUpBehaviour>("Settings"), nullptr);
    EXPECT_TRUE(manager->IsOpened());
    EXPECT_NE(Panel("Settings"), nullptr);
    EXPECT_NE(manager->Push<DialogPresenterBehaviour>("Language"), nullptr);
}

TEST_F(DialogManagerTest, AnUnregisteredNameLogsAnErrorAndOpensNothing) {
    // Confirm is missing from TestDialogs, so here it is as unknown as an invented name.
    for (std::string_view name : {"NoSuchDialog", "Confirm", ""}) {
        log.Clear();
        EXPECT_EQ(manager->Open(name), nullptr) << name;
        EXPECT_EQ(manager->Push(name), nullptr) << name;
        EXPECT_EQ(manager->Open<DialogPresenterBehaviour>(name), nullptr) << name;
        // Three failed calls, one error each: the typed Open goes through the plain one and adds
        // no error of its own.
        EXPECT_EQ(log.Count(engine::LogType::Error), 3u) << name;
        EXPECT_TRUE(log.Contains("is not registered")) << name;
    }
    EXPECT_FALSE(manager->IsOpened());
    EXPECT_TRUE(handler.Events.empty());
    EXPECT_EQ(layer->GetGameObject().GetChildCount(), 2);  // background and blocker only
}

// The blocker is up while a dialog fades in or out, so a tap can reach neither the screen behind
// nor the dialog's own buttons. In between, the dialog's buttons work and the background keeps
// taps off the screen behind.
TEST_F(DialogManagerTest, InputIsBlockedWhileADialogOpensOrCloses) {
    world.Tap("Screen/Behind");
    EXPECT_EQ(world.BehindClicks, 1);

    manager->Open("Settings");
    EXPECT_TRUE(Blocker()->IsActiveSelf());
    world.Tick(2);
    world.Tap("Screen/Behind");
    // The close button is in place but covered by the blocker, so this tap must not close the
    // half-open dialog.
    world.Tap("Screen/DialogLayer/SettingsDialogPanel/Close");
    EXPECT_EQ(world.BehindClicks, 1);
    EXPECT_TRUE(manager->IsOpened());

    world.TickSeconds(0.2f);
    EXPECT_FALSE(Blocker()->IsActiveSelf());
    world.Tap("Screen/Behind");  // the background covers the screen while a dialog shows
    EXPECT_EQ(world.BehindClicks, 1);
    // The same tap as before now works, and the close it starts raises the blocker again.
    world.Tap("Screen/DialogLayer/SettingsDialogPanel/Close");
    EXPECT_FALSE(manager->IsOpened());
    EXPECT_TRUE(Blocker()->IsActiveSelf());
    world.Tap("Screen/Behind");
    EXPECT_EQ(world.BehindClicks, 1);

    world.TickSeconds(0.2f);
    world.Tap("Screen/Behind");
    EXPECT_EQ(world.BehindClicks, 2);
}

TEST_F(DialogManagerTest, WithoutALayerNothingOpensAndDetachingForgetsTheCoveredDialogs) {
    Shown("Settings");
    manager->Push("Language");
    presenter->SetLayer(nullptr);
    // The covered dialogs are forgotten with the layer, so attaching one later can't bring them
    // back.
    EXPECT_EQ(presenter->PushedCount(), 0u);
    EXPECT_FALSE(manager->IsAvailable());
    EXPECT_FALSE(manager->IsOpened());

    log.Clear();
    handler.Events.clear();
    EXPECT_EQ(manager->Open("Settings"), nullptr);
    manager->Close();
    // The one error is from Open. Close without a layer does nothing, logs nothing and sends no
    // event.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(handler.Events.empty());

    presenter->SetLayer(layer);
    EXPECT_TRUE(manager->IsOpened());  // the layer still shows its panel
}

TEST_F(DialogManagerTest, TheLayerDestroyedWithItsSceneLeavesThePresenterWithoutOne) {
    Shown("Settings");
    world.Screen->Destroy();
    // The presenter must notice by itself that its layer is gone, as nobody calls SetLayer or
    // Detach here.
    world.Tick();
    EXPECT_FALSE(presenter->IsAvailable());
    EXPECT_FALSE(manager->IsOpened());
    EXPECT_EQ(manager->Open("Settings"), nullptr);
}

TEST_F(DialogManagerTest, TheSceneAttachesItsOverlayAndDetachesItWhenItGoes) {
    EXPECT_EQ(presenter->GetLayer(), layer);
    EXPECT_EQ(world.Client->Overlay(), SceneOverlay::Dialog);
    Shown("Settings");

    // A second scene's overlay takes over; the first one's detach leaves it alone.
    engine::GameObject* other = world.Screen->CreateChild("OtherLayer");
    DialogLayerClient second(presenter, SceneOverlay::Dialog);
    // The object has no layer component yet, so Attach adds one and makes it the presenter's layer
    // in place of the first.
    second.Attach(*other, GameSceneObjects{});
    EXPECT_NE(presenter->GetLayer(), layer);
    // Detach may only take away the client's own layer. If it cleared whatever is attached, the
    // old scene's late detach would leave the new scene without dialogs.
    world.Client->Detach();
    EXPECT_TRUE(presenter->IsAvailable());
    // False although Settings is still on the first layer: the presenter answers for its current
    // layer, and that one is empty.
    EXPECT_FALSE(presenter->IsOpened());

    second.Detach();
    EXPECT_FALSE(presenter->IsAvailable());
    second.Attach(*other, GameSceneObjects{});  // the same object again: its layer is kept
    EXPECT_EQ(other->GetComponents<PopUpBehaviour>().size(), 1u);
}

TEST_F(DialogManagerTest, PresenterComponentClosesAfterItsListenersAndCanWaitFirst) {
    engine::GameObject* panel = Shown("Settings");
    auto* component = panel->GetComponent<DialogPresenterBehaviour>();
    component->Init(di::Optional<IDialogPresenter>(presenter));
    std::vector<std::string> calls;
    // Records whether the dialog is still open when the listener runs, which shows that listeners
    // are called before the close.
    component->AddCloseHandler(
        [&] { calls.push_back(manager->IsOpened() ? "listener, open" : "listener, closed"); });

    // Each of the three calls gets the value that must not close the dialog. The 0.2 seconds that
    // follow would reveal a wait of 0.1 wrongly started by the last one.
    component->CloseIfFalse(true);
    component->CloseIfTrue(false);
    component->WaitAndClose(false, 0.1f);
    world.TickSeconds(0.2f);
    EXPECT_TRUE(manager->IsOpened());

    component->WaitAndClose(0.5f);
    // The panel stops taking taps when the wait begins, not when it ends.
    EXPECT_FALSE(panel->GetComponent<engine::widgets::CanvasGroup>()->GetBlocksRaycasts());
    world.TickSeconds(0.2f);
    component->WaitAndClose(0.5f);  // asked again meanwhile: still the first time, and once
    world.TickSeconds(0.2f);
    EXPECT_TRUE(manager->IsOpened());
    // 0.6 seconds since the first request, so its wait of 0.5 is over. Had the second request,
    // made at 0.2, restarted the wait, the dialog would stay open until 0.7.
    world.TickSeconds(0.2f);
    EXPECT_FALSE(manager->IsOpened());
    // Runs past 0.7 seconds, where a second close would have come, to show that the listener was
    // called just once.
    world.TickSeconds(0.5f);
    EXPECT_THAT(calls, ElementsAre("listener, open"));
}

TEST_F(DialogManagerTest, ASecondCloseOfAPanelLeavesTheNextDialogShown) {
    // Closed twice over the dialog it covered: that one comes back and stays.
    engine::GameObject* a = Shown("Settings");
    engine::GameObject* b = manager->Push("Language");
    world.TickSeconds(0.4f);
    auto* closeB = b->GetComponent<DialogPresenterBehaviour>();
    int listenerCalls = 0;
    closeB->AddCloseHandler([&] { ++listenerCalls; });
    handler.Events.clear();
    closeB->Close();
    // Language is no longer the shown dialog, so this must do nothing. Passed on as a plain close,
    // it would take away Settings, which has just come back.
    closeB->Close();
    EXPECT_EQ(listenerCalls, 1);
    ASSERT_TRUE(presenter->IsShown(*a));
    EXPECT_THAT(handler.Events, ElementsAre("Open(SettingsDialogPanel,LanguageDialogPanel)"));
    world.TickSeconds(0.4f);
    EXPECT_EQ(Panel("Language"), nullptr);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*a), 1.0f);

    // Closed, then the next dialog opens while it still fades out, then closed again.
    auto* closeA = a->GetComponent<DialogPresenterBehaviour>();
    closeA->Close();
    engine::GameObject* c = manager->Open("Restart");
    world.Tick(3);
    // Makes sure that the old panel still exists, because the next line calls a component on it.
    ASSERT_NE(Panel("Settings"), nullptr);
    // The presenter already shows Restart, so a close from the fading panel must not reach it.
    closeA->Close();
    EXPECT_TRUE(presenter->IsShown(*c));
    world.TickSeconds(0.6f);
    EXPECT_EQ(Panel("Settings"), nullptr);
    EXPECT_TRUE(c->IsActiveSelf());
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*c), 1.0f);
}

TEST_F(DialogManagerTest, TheCloseOfACoveredOrReplacedPanelLeavesTheShownOne) {
    engine::GameObject* a = Shown("Settings");
    engine::GameObject* b = manager->Push("Language");
    world.TickSeconds(0.4f);
    // Settings is covered, not shown. Its close neither hides Language nor takes Settings off the
    // stack, so the count stays at 1.
    a->GetComponent<DialogPresenterBehaviour>()->Close();
    ASSERT_TRUE(presenter->IsShown(*b));
    EXPECT_EQ(presenter->PushedCount(), 1u);

    // Open replaces just the shown dialog, Language; Settings stays covered beneath the new one.
    engine::GameObject* c = manager->Open("Restart");
    world.Tick(3);
    ASSERT_EQ(Panel("Language"), b);  // still fading out
    b->GetComponent<DialogPresenterBehaviour>()->Close();
    EXPECT_TRUE(presenter->IsShown(*c));
    world.TickSeconds(0.6f);
    EXPECT_FLOAT_EQ(DialogWorld::Alpha(*c), 1.0f);

    manager->Close();  // the covered one still comes back
    EXPECT_TRUE(presenter->IsShown(*a));
}

TEST_F(DialogManagerTest, ManagerComponentOpensPushesAndClosesByName) {
    engine::GameObject* host = world.Screen->CreateChild("Buttons");
    // Added without injection, so its manager is null until Init is called below.
    auto* buttons = host->AddComponent<DialogManagerBehaviour>();
    buttons->Open("Settings");  // no manager yet: nothing
    EXPECT_FALSE(manager->IsOpened());

    buttons->Init(di::Optional<DialogManager>(manager));
    buttons->Open("Settings");
    world.TickSeconds(0.4f);
    buttons->Push("Language");
    world.TickSeconds(0.4f);
    // Push through the component covers Settings as a direct Push would; Open in its place would
    // have destroyed it and left the count at 0.
    EXPECT_EQ(presenter->PushedCount(), 1u);
    buttons->Close();
    world.TickSeconds(0.4f);
    EXPECT_NE(Panel("Settings"), nullptr);
    EXPECT_EQ(Panel("Language"), nullptr);
}

}  // namespace
}  // namespace GameView
