/*
 * Tests the speed panel together with its manager, dialogs and day loop, run by simulated frames
 * over a fake server clock. SpeedUpScreen builds one such game; the tests tap its buttons, let
 * time pass with Seconds, and read back the days, the speed and the labels. The fixture holds the
 * clock outside the screen, so a second screen over the same clock acts as a restarted game. The
 * last two tests need no screen and check the time format and the life of a click subscription.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/cooldown/Cooldown.h"
#include "core/items/GameDate.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/Ticker.h"
#include "core/loop/TickerBehaviour.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/PopUpHintLocation.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/SpeedUpTimeInstaller.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/TickerBehaviour.h"
#include "frame/Worker.h"
#include "frame/game/GameState.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/testing/SaveTesting.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/layer/DialogLayer.h"
#include "shell/dialogs/standard/StandardDialogTemplates.h"
#include "ui/dates/testing/FormattedWorld.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/speedup/SpeedUpTimeDialogBehaviour.h"
#include "ui/speedup/SpeedUpTimeIndicatorBehaviour.h"
#include "ui/speedup/SpeedUpTimePanelBehaviour.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace GameView {
namespace {

using namespace std::chrono_literals;
using GameView::Testing::FormattedWorld;

// Never reports the game as finished, so no game over can cut the day loop short during a test.
class NeverOver final : public GameCore::GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// Answers for the speed-up booster alone, and only while its flag is set; any other name is
// inactive.
class FakeBoosters final : public IBoosterManager {
public:
    bool IsActive(std::string_view name) const override { return SpeedUp && name == SpeedUpBooster; }
    bool SpeedUp = false;
};

// Keeps the hint texts in order and drops the other arguments. Comparing the whole list also
// proves that no further hint was shown.
class RecordingHints final : public IPopUpHintManager {
public:
    void Show(const std::string& text, engine::RectTransform*, PopUpHintLocation, bool) override {
        Shown.push_back(text);
    }
    std::vector<std::string> Shown;
};

// One run of the game: the day loop driven by the frames, the speed-up as its installer binds it,
// and the speed panel on the screen. A restart makes a new one over the same server clock.
class SpeedUpScreen {
public:
    SpeedUpScreen(std::shared_ptr<ProjectUtils::testing::FakeServerTime> clock, bool booster,
                  bool serverClock = true) {
        const GameCore::GameDate start = *GameCore::GameDates::FromYmd(2024, 5, 17);
        Calendar->Set(start, start);
        Loop->AddComponent(std::make_shared<GameCore::CalendarComponent>());
        // Set before the panel is created, so its first look already depends on the booster.
        Boosters->SpeedUp = booster;
        World.Container.Bind<ProjectUtils::Worker>().FromInstance(
            ProjectUtils::Worker::Create(*World.Engine));
        World.Container.Bind<Ticker>().FromInstance(TheTicker);
        World.Container.Bind<GameCore::Calendar>().FromInstance(Calendar);
        // Without this binding the manager has no server time, and a tap on Pause ends in the
        // "GUI/NoConnection" hint.
        if (serverClock) {
            World.Container.Bind<ProjectUtils::IServerTime>().FromInstance(clock);
        }
        World.Container.Bind<IBoosterManager>().FromInstance(Boosters);
        World.Container.Bind<IPopUpHintManager>().FromInstance(Hints);
        World.Container.Bind<ProjectUtils::GameState>().FromInstance(
            std::make_shared<ProjectUtils::GameState>());
        World.Container.Install<DialogPresenterInstaller>();
        World.Container.Install<DialogManagerInstaller>();
        ProjectUtils::BindTemplates<SpeedUpTemplates>(World.Container);
        World.Container.Install<SpeedUpTimeInstaller>();
        // Resolved only after the bindings and installers above, since the manager is built from
        // them.
        Manager = World.Container.Resolve<SpeedUpManager>();
        SaveHandler = World.Container.ResolveAll<SaveSystem::ISaveHandler>().at(0);
        SpeedUpTemplates::Register(World.Engine->GetTemplates());
        StandardDialogTemplates::Register(World.Engine->GetTemplates());
        Presenter = World.Container.Resolve<DefaultDialogPresenter>();

        engine::GameObject* driver = World.Engine->GetScenes().GetActiveScene().CreateObject("Loop");
        // Passes the engine's frames on to the ticker; without it no day would go by.
        driver->AddComponent<TickerBehaviour>()->Init(TheTicker);
        Panel = World.Create(SpeedUpTemplates::PanelPath);
        World.Engine->GetTemplates().Register("Prefabs/TestDialogLayer",
                                              [](engine::GameObject& root) { BuildDialogLayer(root); });
        engine::GameObject* layer = World.Engine->GetTemplates().Instantiate("Prefabs/TestDialogLayer");
        Presenter->SetLayer(layer->GetComponent<PopUpBehaviour>());
        // One frame lets the new objects start and the panel draw itself, because some tests read
        // its buttons straight after construction.
        World.Engine->Tick(FormattedWorld::Frame);
        // Moved last, as the binding above still needs the pointer.
        m_Clock = std::move(clock);
    }

    int Days() const { return static_cast<int>(Calendar->GetTimeInGame().count()); }
    GameSpeed Speed() const { return Manager->GetCurrentSpeed(); }
    engine::widgets::Text& Timer() { return *Panel->Find("Timer")->GetComponent<engine::widgets::Text>(); }
    // Reads the object's own flag, the one the panel switches with SetActive.
    bool TimerShown() { return Panel->Find("Timer")->IsActiveSelf(); }
    bool Interactable(const char* button) {
        return Panel->Find(button)->GetComponent<engine::widgets::Button>()->IsInteractable();
    }
    void Tap(const char* path) { World.Tap(*Panel->Find(path)); }
    // The dialog shown on the layer, once its show has run.
    engine::GameObject* Dialog() {
        // Gives an opening or closing dialog time to finish. Each call therefore moves the frames
        // on by 0.3 s, while the server clock stands still.
        World.TickSeconds(0.3f);
        PopUpBehaviour* layer = Presenter->GetLayer();
        for (auto* dialog : layer->GetGameObject().GetComponentsInChildren<SpeedUpTimeDialogBehaviour>()) {
            // A closed dialog can still be found among the children after it is marked destroyed.
            // Skipping it makes null mean that no dialog is left.
            if (!dialog->GetGameObject().IsDestroyed()) {
                return &dialog->GetGameObject();
            }
        }
        return nullptr;
    }
    // Needs an open dialog, as the result of Dialog() is used unchecked.
    void TapDialog(const char* path) { World.Tap(*Dialog()->Find(path)); }

    // Whole seconds of real time, on the server clock and the frames alike.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The server clock moves first, so the frames of this second already see the new time.
            // Going second by second keeps the two from drifting apart by more than one second.
            m_Clock->Advance(1s);
            World.TickSeconds(1.0f);
        }
    }

    // Members are built in the order of declaration, and this order matters: Loop takes Calendar,
    // Executor takes Loop, and TheTicker takes Executor, Calendar and the dispatcher of World.
    FormattedWorld World;
    std::shared_ptr<GameCore::Calendar> Calendar = std::make_shared<GameCore::Calendar>();
    std::shared_ptr<GameCore::GameLoop> Loop =
        std::make_shared<GameCore::GameLoop>(Calendar, std::make_shared<NeverOver>());
    std::shared_ptr<GameCore::GameLoopExecutor> Executor =
        std::make_shared<GameCore::GameLoopExecutor>(Loop, 1.0);
    std::shared_ptr<Ticker> TheTicker = std::make_shared<Ticker>(Executor, Calendar, World.Dispatcher);
    std::shared_ptr<FakeBoosters> Boosters = std::make_shared<FakeBoosters>();
    std::shared_ptr<RecordingHints> Hints = std::make_shared<RecordingHints>();
    std::shared_ptr<DefaultDialogPresenter> Presenter;
    std::shared_ptr<SpeedUpManager> Manager;
    std::shared_ptr<SaveSystem::ISaveHandler> SaveHandler;
    engine::GameObject* Panel = nullptr;

private:
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> m_Clock;
};

// The test library makes a new fixture for each test, so every test starts from the same clock
// value, and the screens within one test share it.
class SpeedUpPanelTest : public testing::Test {
protected:
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'700'000'000);
};

TEST_F(SpeedUpPanelTest, PauseStopsTheDaysForFiveMinutesWithItsCountdown) {
    SpeedUpScreen game(Clock, true);
    game.Seconds(2);
    const int days = game.Days();
    EXPECT_EQ(days, 2);
    EXPECT_FALSE(game.TimerShown());

    game.Tap("Pause");
    EXPECT_EQ(game.Speed(), GameSpeed::Zero);
    EXPECT_TRUE(game.TimerShown());
    EXPECT_EQ(game.Timer().GetText(), "5:00");
    EXPECT_FALSE(game.Interactable("Pause"));
    EXPECT_TRUE(game.Interactable("Play"));
    game.Seconds(1);
    EXPECT_EQ(game.Timer().GetText(), "4:59");
    game.Seconds(60);
    EXPECT_EQ(game.Timer().GetText(), "3:59");
    // 1 + 60 + 238 = 299 of the 300 seconds are over, so the pause must still hold here and no day
    // may have passed.
    game.Seconds(238);
    EXPECT_EQ(game.Days(), days);
    EXPECT_EQ(game.Speed(), GameSpeed::Zero);

    // Reaches 301 seconds, one past the end, so the result does not hang on the exact frame in
    // which the pause runs out.
    game.Seconds(2);
    EXPECT_EQ(game.Speed(), GameSpeed::Normal);
    EXPECT_FALSE(game.TimerShown());
    EXPECT_TRUE(game.Interactable("Pause"));
    game.Seconds(3);
    // Only a lower bound: a day may already have passed in the two seconds above, and the last one
    // may still be incomplete.
    EXPECT_GE(game.Days(), days + 2);
}

TEST_F(SpeedUpPanelTest, TenTimesFasterRunsTenDaysASecondUntilPlay) {
    SpeedUpScreen game(Clock, true);
    game.Tap("Fast");
    EXPECT_EQ(game.Speed(), GameSpeed::First);
    EXPECT_FALSE(game.Interactable("Fast"));
    EXPECT_FALSE(game.TimerShown());
    const int before = game.Days();
    game.Seconds(2);
    // Ten days a second for two seconds make 20. The tolerance of one covers a day that was partly
    // over when the counting began or ended.
    EXPECT_NEAR(game.Days() - before, 20, 1);

    game.Tap("Play");
    EXPECT_EQ(game.Speed(), GameSpeed::Normal);
    const int after = game.Days();
    game.Seconds(2);
    EXPECT_NEAR(game.Days() - after, 2, 1);
}

TEST_F(SpeedUpPanelTest, TheFastButtonLooksActiveOnlyWithTheSpeedUpMachine) {
    for (bool booster : {false, true}) {
        // The booster is fixed at construction, so each case gets its own screen.
        SpeedUpScreen game(Clock, booster);
        auto* fast = game.Panel->Find("Fast")->GetComponent<SpeedUpTimeIndicatorBehaviour>();
        auto* pause = game.Panel->Find("Pause")->GetComponent<SpeedUpTimeIndicatorBehaviour>();
        // Comparing the blue channel tells the looks apart only as long as the two colours differ
        // in it. Without the booster the look alone changes: the button can still be tapped, and
        // the hint test below relies on that.
        EXPECT_EQ(fast->m_Target->GetColour().B,
                  booster ? SpeedUpTemplates::ActiveColour.B : SpeedUpTemplates::NormalColour.B)
            << booster;
        // Pause looks active in both cases, as it can be chosen without the machine too and then
        // opens its dialog.
        EXPECT_EQ(pause->m_Target->GetColour().B, SpeedUpTemplates::ActiveColour.B);
        // The current speed shows its normal look.
        auto* play = game.Panel->Find("Play")->GetComponent<SpeedUpTimeIndicatorBehaviour>();
        EXPECT_EQ(play->m_Target->GetColour().B, SpeedUpTemplates::NormalColour.B);
        EXPECT_FLOAT_EQ(play->m_Target->GetRectTransform().GetLocalScale().X, SpeedUpTemplates::NormalScale);
    }
}

TEST_F(SpeedUpPanelTest, WithoutTheMachineThePauseOpensItsDialogAndFastShowsAHint) {
    SpeedUpScreen game(Clock, false);
    game.World.Table->Add("GUI", "PauseTimeMessage", "Stop the days for {0}.");
    // The number picks the plural form and the result fills {0} of the message: 5 gives "5
    // minutes", and so "Stop the days for 5 minutes."
    game.World.Table->Add("GUI", "DurationMinutes", "{0: minute, minutes}");
    game.Tap("Fast");
    EXPECT_EQ(game.Hints->Shown, (std::vector<std::string>{"GUI/NeedSpeedUpMachine"}));
    EXPECT_EQ(game.Speed(), GameSpeed::Normal);

    game.Tap("Pause");
    engine::GameObject* dialog = game.Dialog();
    // Stops the test here, because the next lines would use a null dialog.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetName(), "OldPauseTimeDialogPanel");
    EXPECT_EQ(dialog->Find("Message")->GetComponent<engine::widgets::Text>()->GetText(),
              "Stop the days for 5 minutes.");
    // The paid button asks for the pause's video; without the advertising it hides, and nothing
    // pauses.
    EXPECT_TRUE(dialog->Find("LimitedUse")->IsActiveSelf());
    engine::GameObject* video = dialog->Find("LimitedUse/VideoButton");
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->IsActiveSelf());
    EXPECT_EQ(video->GetComponent<Ads::RewardedVideoComponent>()->GetLocation(),
              Ads::RewardedVideoLocation::TimeStop);
    // Lets time pass with the dialog open, so that a pause setting in late would be noticed.
    game.Seconds(2);
    EXPECT_EQ(game.Speed(), GameSpeed::Normal);
    game.TapDialog("Close");
    // Dialog() runs the frames in which the dialog goes away, so it has to come before the
    // question to the presenter.
    EXPECT_EQ(game.Dialog(), nullptr);
    EXPECT_FALSE(game.Presenter->IsOpened());
}

TEST_F(SpeedUpPanelTest, WithoutTheServerClockAPauseIsRefusedWithAHint) {
    SpeedUpScreen game(Clock, true, false);
    game.Tap("Pause");
    EXPECT_EQ(game.Hints->Shown, (std::vector<std::string>{"GUI/NoConnection"}));
    EXPECT_EQ(game.Speed(), GameSpeed::Normal);
    // Only the timed pause depends on the server clock; the fast speed has no end to measure and
    // works without it.
    game.Tap("Fast");
    EXPECT_EQ(game.Speed(), GameSpeed::First);
}

TEST_F(SpeedUpPanelTest, TheResumeDialogReturnsToNormalAndClosesItself) {
    SpeedUpScreen game(Clock, false);
    // Without the booster a tap on Fast gives just a hint, so the manager is set directly to reach
    // a speed that Play can leave.
    game.Manager->SetSpeedPermanently(GameSpeed::First);
    // Lets the panel redraw for the new speed before Play is tapped.
    game.World.Engine->Tick(FormattedWorld::Frame);
    game.Tap("Play");
    engine::GameObject* dialog = game.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetName(), "OldResumeTimeDialogPanel");
    game.TapDialog("Activate");
    EXPECT_EQ(game.Speed(), GameSpeed::Normal);
    // Nobody taps Close here: the dialog has to go away by itself once the normal speed is on.
    EXPECT_EQ(game.Dialog(), nullptr);
    EXPECT_FALSE(game.Presenter->IsOpened());
}

TEST_F(SpeedUpPanelTest, APauseSurvivesARestartWithItsTimeLeftAndTenTimesComesBackNormal) {
    // Declared outside the blocks because it carries the state from one screen to the next.
    SaveSystem::Json save;
    {
        SpeedUpScreen before(Clock, true);
        before.Tap("Pause");
        before.Seconds(120);
        save = SaveSystem::testing::SaveOf(*before.SaveHandler);
    }
    // Time goes on while no game exists, and the pause has to count it.
    Clock->Advance(60s);
    {
        SpeedUpScreen after(Clock, true);
        SaveSystem::testing::LoadInto(*after.SaveHandler, save);
        // The panel was drawn at construction, before the load; the post makes it show the loaded
        // state.
        after.World.Dispatcher->Post();
        EXPECT_EQ(after.Speed(), GameSpeed::Zero);
        EXPECT_TRUE(after.TimerShown());
        // The pause has used 120 seconds before the save, 60 between the runs and 1 here, which
        // leaves 300 - 181 = 119, shown as "1:59".
        after.Seconds(1);
        EXPECT_EQ(after.Timer().GetText(), "1:59");
        const int days = after.Days();
        // 116 of the 120 seconds left at the load are now over, so the days still stand; the 5
        // that follow lead to 121, past the end.
        after.Seconds(115);
        EXPECT_EQ(after.Days(), days);
        after.Seconds(5);
        EXPECT_EQ(after.Speed(), GameSpeed::Normal);
        EXPECT_FALSE(after.TimerShown());

        after.Tap("Fast");
        ASSERT_EQ(after.Speed(), GameSpeed::First);
        // Saved while the fast speed is on. The booster is active in the next screen too, so the
        // return to normal comes from the load and not from a missing machine.
        save = SaveSystem::testing::SaveOf(*after.SaveHandler);
    }
    SpeedUpScreen reloaded(Clock, true);
    SaveSystem::testing::LoadInto(*reloaded.SaveHandler, save);
    reloaded.World.Dispatcher->Post();
    EXPECT_EQ(reloaded.Speed(), GameSpeed::Normal);
    EXPECT_FALSE(reloaded.TimerShown());
}

TEST(SpeedUpTimerFormatTest, MinutesAndTwoDigitSeconds) {
    using platform::TimeSpan;
    // The fraction is cut and not rounded, or this would read "5:00". The other two cases check
    // the padding of the seconds and minutes of two digits.
    EXPECT_EQ(SpeedUpTimePanelBehaviour::FormatTime(std::chrono::duration_cast<TimeSpan>(299500ms)), "4:59");
    EXPECT_EQ(SpeedUpTimePanelBehaviour::FormatTime(std::chrono::duration_cast<TimeSpan>(5s)), "0:05");
    EXPECT_EQ(SpeedUpTimePanelBehaviour::FormatTime(std::chrono::duration_cast<TimeSpan>(12min)), "12:00");
}

// The button may outlive its indicator; a click after the indicator is gone reaches nobody (under
// ASan, calling it would read freed memory).
TEST(SpeedUpTimeIndicatorTest, AnIndicatorDestroyedBeforeItsButtonIsClickedIsNotCalled) {
    engine::Engine engine;
    engine::GameObject* root = engine.GetScenes().GetActiveScene().CreateObject("Panel");
    // Sits beside the indicator's object and not under it, so it survives when that object is
    // destroyed.
    auto* button = root->CreateChild("Button")->AddComponent<engine::widgets::Button>();
    engine::GameObject* object = root->CreateChild("Indicator");
    // Kept inactive during the setup, since Awake subscribes only if m_Button is already set; it
    // runs when the object is switched on below.
    object->SetActive(false);
    auto* indicator = object->AddComponent<SpeedUpTimeIndicatorBehaviour>();
    std::vector<GameSpeed> chosen;
    indicator->m_Speed = GameSpeed::First;
    indicator->m_Button = button;
    indicator->m_Action = [&](GameSpeed speed) { chosen.push_back(speed); };
    object->SetActive(true);
    button->OnClick.Invoke();
    EXPECT_EQ(chosen, std::vector<GameSpeed>{GameSpeed::First});

    // Destroys at once, so the next click comes with no frame in between.
    object->DestroyImmediate();
    button->OnClick.Invoke();
    EXPECT_EQ(chosen, std::vector<GameSpeed>{GameSpeed::First});
    // Shows that the listener was really removed and is not just silent.
    EXPECT_EQ(button->OnClick.GetListenerCount(), 0);
}

}  // namespace
}  // namespace GameView
