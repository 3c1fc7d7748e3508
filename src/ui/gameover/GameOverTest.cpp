/*
 * Checks the end of a life from the first lethal day to the last chance, the countdown and the
 * game-over scene, against real installers with a fake clock, reporter, scene transfer and video
 * buttons. The fixture builds the container, two dialog layers and a game loop; a test then ends
 * the life, taps or plays a video, moves the clock by hand and reads the recorded calls. Clock and
 * frames are separate: adding seconds changes nothing on screen until a tick lets the dialog's
 * Update see it. The last tests cover the timer's colour and label, the progress bar and the
 * rocket text without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameOver.h"
#include "core/loop/GameOverHandler.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/Behaviour.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/IInjectable.h"
#include "frame/objects/TemplateSourcesInstaller.h"
#include "frame/session/IReporter.h"
#include "platform/Clocks.h"
#include "shell/ads/IRewardedVideoLaunch.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "ui/gameover/GameOverDialogInstaller.h"
#include "ui/gameover/GameOverDialogPresenterInstaller.h"
#include "ui/gameover/GameOverDialogSystem.h"
#include "ui/gameover/lastchance/GameOverConfirmationBehaviour.h"
#include "ui/gameover/lastchance/GameOverDialogBehaviour.h"
#include "ui/gameover/lastchance/GameOverDialogTemplates.h"
#include "ui/gameover/lastchance/GameOverTimerColorBehaviour.h"
#include "ui/gameover/lastchance/GameOverTimerLabelBehaviour.h"
#include "ui/gameover/scene/GameOverProgressBarBehaviour.h"
#include "ui/gameover/scene/GameOverSceneBuilder.h"
#include "ui/gameover/scene/LoadRocketProgress.h"

namespace GameView {
namespace {

// Time stands still until a test adds to Seconds. Ticking frames does not move it, so a countdown
// keeps its full length through the taps and dialog animations before a test.
class ManualClock final : public platform::IRealClock {
public:
    double Now() const override { return Seconds; }
    double Seconds = 500.0;
};

class RecordingReporter final : public Statistics::IReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        // An event becomes "name:status", for example "last_chance:pass". The status must be held
        // as a string, since std::get throws for another alternative.
        Events.push_back(std::string(eventName) + ":" + std::get<std::string>(parameters.At("status")));
    }
    void SetUserProps(const Statistics::UserProps&) override {}
    std::vector<std::string> Events;
};

// Records the request and loads nothing, and does not run the completion. The dialog therefore
// stays alive after the countdown's end, as it does while a real scene is loading.
class RecordingSceneTransfer final : public ProjectUtils::ISceneTransfer {
public:
    void OpenGameScene(bool, Completion) override { Opened.push_back("Game"); }
    void OpenNewGameScene(bool, Completion) override { Opened.push_back("NewGame"); }
    void OpenGameOverScene(bool, Completion) override {
        Opened.push_back("GameOver");
        if (OnGameOverScene) {
            OnGameOverScene();
        }
    }
    std::vector<std::string> Opened;
    std::function<void()> OnGameOverScene;
};

// A handler after the game-over ones, to see the order of a resurrection.
class LastHandler final : public GameCore::IResurrectionHandler {
public:
    // The log is held by reference, so the vector must still exist whenever a resurrection runs.
    LastHandler(std::vector<std::string>& log, std::shared_ptr<ProjectUtils::GameState> state,
                std::shared_ptr<GameCore::WelfareGroup> welfare)
        : m_Log(log), m_State(std::move(state)), m_Welfare(std::move(welfare)) {}
    void OnResurrection(GameCore::ResurrectionSource) override {
        // Writes down what earlier handlers have already done: "speed:Active:30" means the game
        // was running again and health was restored before this call. The cast drops the fraction
        // of the health value.
        m_Log.push_back(std::string("speed:") +
                        (m_State->Status == ProjectUtils::GameStatus::Active ? "Active" : "-") + ":" +
                        std::to_string(static_cast<int>(m_Welfare->Health()->Value())));
    }

private:
    std::vector<std::string>& m_Log;
    std::shared_ptr<ProjectUtils::GameState> m_State;
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare;
};

// One bad day: health runs out.
class Illness final : public GameCore::GameLoop::IComponent {
public:
    explicit Illness(std::shared_ptr<GameCore::Welfare> health) : m_Health(std::move(health)) {}
    void NextDay(GameCore::Calendar&) override {
        m_Health->Set(0.6);
        // Taking 1.0 from 0.6 asks for more than is left, so the lethal day also covers an
        // overshoot; the scene later shows the health as 0.
        m_Health->Sub(1.0);
    }

private:
    std::shared_ptr<GameCore::Welfare> m_Health;
};

// Stands behind the illness in the loop, so its count tells whether the day went on after health
// ran out.
class CountingComponent final : public GameCore::GameLoop::IComponent {
public:
    void NextDay(GameCore::Calendar&) override { ++Days; }
    int Days = 0;
};

// The game scene's two dialog layers over a running life, the last chance composed through its
// installers, and a loop whose first day ends the life.
class GameOverFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        di::Container& c = m_World.Container;
        c.Bind<platform::IRealClock>().FromInstance(m_Clock);
        c.Bind<Statistics::IReporter>().FromInstance(m_Reporter);
        c.Bind<ProjectUtils::ISceneTransfer>().FromInstance(m_Scenes);
        c.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(m_Updates);
        c.Bind<GameCore::WelfareGroup>().FromInstance(m_Welfare);
        c.Bind<GameCore::LifeTime>().FromInstance(m_LifeTime);
        // Bound ahead of the game-over installers, because the trigger that opens the last chance
        // has to be the last of the game-over handlers.
        c.Bind<GameCore::GameLoop::IGameOverHandler>().To<GameCore::GameOverHandler>().AsSingle();
        c.Install<DialogPresenterInstaller>();
        c.Bind<DialogManager::IDialogFactory>()
            .FromMethod([this](di::Container& context) -> std::shared_ptr<DialogManager::IDialogFactory> {
                auto factory =
                    std::make_shared<DialogFactory>(context.Resolve<ProjectUtils::IGameObjectFactory>());
                factory->SetResourcesPath(m_World.State, GameOverDialogTemplates::Dialogs);
                return factory;
            })
            .AsSingle();
        c.Bind<DialogManager>().AsSingle();
        c.Install<GameOverDialogPresenterInstaller>();
        c.Install<GameOverDialogInstaller>();
        c.Instantiate<ProjectUtils::TemplateSourcesInstaller>();
        // Bound after the installers on purpose: the test of the watched video expects this
        // handler to run after theirs. Moving it up would change the logged state.
        c.Bind<GameCore::IResurrectionHandler>().FromInstance(
            std::make_shared<LastHandler>(m_Log, m_World.State, m_Welfare));
        c.ResolveNonLazy();

        m_World.State->Status = ProjectUtils::GameStatus::Active;
        // Health and happiness start at different values so that expectations can tell them apart:
        // the illness overwrites the 50, while the 40 is seen unchanged on the scene or as 70
        // after a video.
        m_Welfare->Health()->Set(50.0);
        m_Welfare->Happiness()->Set(40.0);
        m_LifeTime->Set(42, 20.0);

        // The game-over layer first: the main dialogs draw over it.
        engine::GameObject* gameOverLayer = m_World.Screen->CreateChild("GameOverLayer");
        Testing::DialogWorld::Stretch(*gameOverLayer);
        engine::GameObject* popUp = gameOverLayer->CreateChild("PopUpLayer");
        for (const auto& client : c.ResolveAll<ISceneOverlayClient>()) {
            // Just the clients of the game-over overlay go on this layer; the main presenter gets
            // its own layer below.
            if (client->Overlay() == SceneOverlay::GameOver) {
                client->Attach(*popUp, {});
            }
        }
        m_World.CreateLayer(c.Resolve<DefaultDialogPresenter>());

        m_Loop = std::make_shared<GameCore::GameLoop>(
            std::make_shared<GameCore::Calendar>(),
            std::make_shared<GameCore::GameOver>(m_Welfare->Health(), m_Welfare->Happiness(), m_LifeTime));
        // The order matters: the illness must come before the counter, or the counter would see
        // the day before the life ends.
        m_Loop->AddComponent(std::make_shared<Illness>(m_Welfare->Health()));
        m_Loop->AddComponent(m_After);
        for (const auto& handler : c.ResolveAll<GameCore::GameLoop::IGameOverHandler>()) {
            // Handlers are added in the order the container returns them, which keeps the trigger
            // behind the handlers bound before it.
            m_Loop->AddGameOverHandler(handler);
        }
    }

    engine::GameObject* Dialog() {
        // Looked up afresh on each call, so null means that the dialog is not open now. A pointer
        // kept across a tick may belong to a closed dialog.
        return m_World.Find("Screen/GameOverLayer/PopUpLayer/GameOverDialogPanel");
    }
    engine::GameObject* Confirmation() {
        return m_World.Find("Screen/DialogLayer/GameOverConfirmationDialogPanel");
    }
    bool Active(const char* child) {
        // False covers a closed dialog, a missing child and a hidden parent alike, so a false
        // answer alone does not prove that the dialog is open.
        engine::GameObject* object = Dialog() ? Dialog()->Find(child) : nullptr;
        return object && object->IsActiveInHierarchy();
    }

    // Health runs out and the last chance shows.
    void EndTheLife() {
        // One day is enough, since the illness strikes on each day. The frames after it let the
        // dialog appear before a test looks for its children.
        m_Loop->NextDay();
        m_World.TickSeconds(0.3f);
    }
    void GiveUp() {
        // Needs the choice panel on screen, since the tap goes to its button. The clock does not
        // move here, so the countdown still has all its ten seconds on return.
        m_World.TapAt(*Dialog()->Find("ChoicePanel/GiveUpButton"));
        m_World.TickSeconds(0.3f);
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_NE(Confirmation(), nullptr);
        m_World.TapAt(*Confirmation()->Find("YesButton"));
        m_World.TickSeconds(0.3f);
    }

    Testing::DialogWorld m_World;
    std::shared_ptr<ManualClock> m_Clock = std::make_shared<ManualClock>();
    std::shared_ptr<RecordingReporter> m_Reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<RecordingSceneTransfer> m_Scenes = std::make_shared<RecordingSceneTransfer>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare = std::make_shared<GameCore::WelfareGroup>();
    std::shared_ptr<GameCore::LifeTime> m_LifeTime = std::make_shared<GameCore::LifeTime>();
    std::shared_ptr<CountingComponent> m_After = std::make_shared<CountingComponent>();
    std::shared_ptr<GameCore::GameLoop> m_Loop;
    std::vector<std::string> m_Log;
};

// The whole end happens inside one NextDay: the status goes from Active to Finished, the component
// behind the illness is not reached, and the dialog starts on the choice with the countdown
// hidden.
TEST_F(GameOverFlowTest, EmptyHealthOpensTheLastChanceOnItsOwnLayer) {
    EndTheLife();
    EXPECT_EQ(m_World.State->Status, ProjectUtils::GameStatus::Finished);
    EXPECT_EQ(m_After->Days, 0) << "the rest of the day is skipped";
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Active("ChoicePanel"));
    EXPECT_FALSE(Active("TimerPanel"));
    EXPECT_EQ(Dialog()->Find("ChoicePanel/RewardedVideo"), nullptr) << "no video without the ads";
}

// A dialog left on the main layer would draw over the last chance and could take its taps. The
// second half shows that clearing that layer leaves its manager able to open the confirmation.
TEST_F(GameOverFlowTest, NoDialogOfTheEndedLifeStandsOverTheLastChance) {
    // A main dialog of the running life (a restart panel here) is open when health runs out.
    ASSERT_NE(m_World.Container.Resolve<DialogManager>()->Open("Restart"), nullptr);
    m_World.TickSeconds(0.3f);
    ASSERT_NE(m_World.Find("Screen/DialogLayer/RestartDialogPanel"), nullptr);
    EndTheLife();
    EXPECT_FALSE(m_World.Container.Resolve<DefaultDialogPresenter>()->IsOpened());
    EXPECT_EQ(m_World.Find("Screen/DialogLayer/RestartDialogPanel"), nullptr);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Active("ChoicePanel"));
    // The confirmation still opens over it, on the main layer.
    GiveUp();
    EXPECT_TRUE(Active("TimerPanel"));
}

// A "no" closes the confirmation without starting the timer, so Update keeps returning early.
TEST_F(GameOverFlowTest, NoToTheConfirmationKeepsTheChoice) {
    EndTheLife();
    m_World.TapAt(*Dialog()->Find("ChoicePanel/GiveUpButton"));
    m_World.TickSeconds(0.3f);
    ASSERT_NE(Confirmation(), nullptr);
    m_World.TapAt(*Confirmation()->Find("NoButton"));
    m_World.TickSeconds(0.3f);
    EXPECT_EQ(Confirmation(), nullptr) << "closed";
    EXPECT_TRUE(Active("ChoicePanel"));
    EXPECT_FALSE(Active("TimerPanel"));
    // Six times the length of the countdown: had it been started by mistake, the game-over scene
    // would have been asked for.
    m_Clock->Seconds += 60.0;
    m_World.Tick(5);
    EXPECT_TRUE(m_Scenes->Opened.empty());
}

TEST_F(GameOverFlowTest, CountdownEndsTheLifeOnceAndTheSceneShowsIt) {
    engine::Scene* scene = nullptr;
    // The builder keeps the scene's address, as the assertions need to search that scene by path
    // after it loads.
    m_World.Engine->GetScenes().Register("GameOverScene", [&](engine::Scene& s) {
        GameOverSceneBuilder().Build(s);
        scene = &s;
    });
    EndTheLife();
    GiveUp();
    EXPECT_EQ(Confirmation(), nullptr);
    EXPECT_FALSE(Active("ChoicePanel"));
    ASSERT_TRUE(Active("TimerPanel"));
    m_Clock->Seconds += 3.0;
    m_World.Tick();
    // Three of the ten seconds are gone: 7 are left, giving "0:07" on the label and 7 / 10 = 0.7
    // of the bar.
    EXPECT_EQ(Dialog()->Find("TimerPanel/Seconds")->GetComponent<engine::widgets::Text>()->GetText(), "0:07");
    EXPECT_NEAR(
        Dialog()->Find("TimerPanel/Track/Fill")->GetComponent<engine::widgets::Image>()->GetFillAmount(), 0.7,
        1e-3);

    // 3 + 7 lands exactly on the ten seconds, so the timer must count as finished at zero left,
    // not just past it.
    m_Clock->Seconds += 7.0;
    // The scene takes a few frames to load: the countdown's end is told once.
    m_World.Tick(10);
    // Ten frames pass with the timer finished, and a single request is expected. Without the
    // dialog's m_GameOverCalled flag, each of those frames would end the game again.
    EXPECT_EQ(m_Scenes->Opened, (std::vector<std::string>{"GameOver"}));
    EXPECT_EQ(m_Reporter->Events, (std::vector<std::string>{"last_chance:pass"}));

    // The recording transfer opens nothing, so the test loads the scene itself.
    m_World.Engine->GetScenes().Load("GameOverScene");
    ASSERT_NE(scene, nullptr);
    // The engine's own loading does not go through the test's container, so the injectable
    // components get their dependencies here, before the next frame makes them show anything.
    for (engine::GameObject* root : scene->GetRootObjects()) {
        for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true)) {
            if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(component)) {
                injectable->InjectFrom(m_World.Container);
            }
        }
    }
    m_World.Tick();
    auto text = [&](const char* path) {
        return scene->Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    };
    EXPECT_EQ(text("Canvas/HealthBar/Value"), "0/100");
    EXPECT_TRUE(scene->Find("Canvas/HealthBar/Warning")->IsActiveSelf()) << "what ran out is highlighted";
    EXPECT_EQ(text("Canvas/HappinessBar/Value"), "40/100");
    EXPECT_FALSE(scene->Find("Canvas/HappinessBar/Warning")->IsActiveSelf());
    // The 20 of life energy are months: 20 / 12 is about 1.67 years, shown as 2, and 42 + 2 gives
    // the 44.
    EXPECT_EQ(text("Canvas/AgeBar/Value"), "2/44");
    // The expected text consists of localisation keys: the reason for the health that ran out,
    // then the general message on a second line.
    EXPECT_EQ(text("Canvas/Reason"), "GUI/NoHealth\nGUI/GameOverMessage");
    EXPECT_EQ(text("Canvas/Progress"), "") << "no rocket progress without the meta game";
    EXPECT_EQ(text("Canvas/RocketProgress"), "");
    EXPECT_FALSE(scene->Find("Canvas/HardModePanel")->IsActiveSelf());
}

// A launch button of the ads feature, driven by the test.
class FakeVideoButton final : public engine::Behaviour, public Ads::IRewardedVideoLaunch {
public:
    void SetActivationHandler(std::function<bool()> handler) override { Activation = std::move(handler); }
    void SetCompletionHandler(std::function<void(bool)> handler) override { Completion = std::move(handler); }
    // Both are empty until the dialog's Start sets them. A test calls them in place of a player's
    // tap and the end of an ad.
    std::function<bool()> Activation;
    std::function<void(bool)> Completion;
};

// Repeats the flow with a video button on each panel. Its SetUp already ends the life, so a test
// starts with the last chance open and must not call EndTheLife again.
class GameOverVideoTest : public GameOverFlowTest {
protected:
    void SetUp() override {
        GameOverFlowTest::SetUp();
        // A video button on each panel, as the ads feature will lay them out.
        m_World.Engine->GetTemplates().Register(
            GameOverDialogTemplates::GameOver, [this](engine::GameObject& root) {
                // The normal panels and the behaviour have to exist first, because the buttons are
                // added as their children and then wired to that behaviour.
                GameOverDialogTemplates::BuildGameOver(root);
                auto* dialog = root.GetComponent<GameOverDialogBehaviour>();
                m_Small =
                    root.Find("ChoicePanel")->CreateChild("RewardedVideo")->AddComponent<FakeVideoButton>();
                m_Big =
                    root.Find("TimerPanel")->CreateChild("BigRewardedVideo")->AddComponent<FakeVideoButton>();
                // Must be set while the template is built: the dialog hands its handlers to the
                // buttons once, in Start.
                dialog->m_RewardedVideo = m_Small;
                dialog->m_BigRewardedVideo = m_Big;
            });
        // Comes after the registration, as the dialog is built from the template when it opens.
        EndTheLife();
        ASSERT_TRUE(m_Small->Activation && m_Small->Completion);
    }

    // The ads feature asks the dialog before it launches.
    bool Launch(FakeVideoButton* button) {
        // Asks for permission without reporting a result, which is also what a launch with no ad
        // looks like. The tick then runs Update with the countdown held.
        const bool allowed = button->Activation();
        m_World.Tick();
        return allowed;
    }
    void Finish(FakeVideoButton* button, bool success) {
        // The frames after the result give the dialog time to close or to change its panel.
        button->Completion(success);
        m_World.TickSeconds(0.3f);
    }
    // Brackets the moment of the end. For 10 it looks at 9.5 seconds, when no scene may be open,
    // and then at 10.0, when exactly one game-over scene must be. It returns false for an end that
    // is early, late or doubled, and needs an unmoved clock since the countdown started.
    bool EndsAfter(double seconds) {
        m_Clock->Seconds += seconds - 0.5;
        m_World.Tick(3);
        if (!m_Scenes->Opened.empty()) {
            return false;
        }
        m_Clock->Seconds += 0.5;
        m_World.Tick(3);
        return m_Scenes->Opened == std::vector<std::string>{"GameOver"};
    }

    FakeVideoButton* m_Small = nullptr;
    FakeVideoButton* m_Big = nullptr;
};

// The reward adds 30: health goes from 0 to 30 and happiness from 40 to 70, while life energy
// keeps its 20. The source is a video, so the dialog closes without a scene being opened.
TEST_F(GameOverVideoTest, WatchedVideoBringsTheCharacterBack) {
    ASSERT_TRUE(Launch(m_Small));
    Finish(m_Small, true);
    EXPECT_EQ(m_World.State->Status, ProjectUtils::GameStatus::Active);
    EXPECT_DOUBLE_EQ(m_Welfare->Health()->Value(), 30.0);
    EXPECT_DOUBLE_EQ(m_Welfare->Happiness()->Value(), 70.0);
    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 20.0);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"speed:Active:30"}))
        << "the speed handler runs after the others";
    EXPECT_EQ(m_Reporter->Events, (std::vector<std::string>{"last_chance:help"}));
    EXPECT_EQ(Dialog(), nullptr) << "the last chance closes over the running game";
    EXPECT_TRUE(m_Scenes->Opened.empty());
    EXPECT_TRUE(m_Loop->IsPlaying());
}

// Seven seconds are used up before the launch. If the failed video merely continued the countdown,
// 3 seconds would be left and EndsAfter would find the scene already open at its 9.5-second check.
TEST_F(GameOverVideoTest, FailedVideoDuringTheCountdownRestartsIt) {
    GiveUp();
    m_Clock->Seconds += 7.0;
    m_World.Tick();
    ASSERT_TRUE(Launch(m_Big));
    Finish(m_Big, false);
    EXPECT_TRUE(Active("TimerPanel"));
    EXPECT_FALSE(Active("ChoicePanel"));
    EXPECT_TRUE(EndsAfter(10.0)) << "the full ten seconds again";
}

// The countdown was not started before this video, so its failure must lead back to the choice and
// not to a timer panel.
TEST_F(GameOverVideoTest, FailedVideoFromTheChoiceLeavesTheChoice) {
    ASSERT_TRUE(Launch(m_Small));
    Finish(m_Small, false);
    EXPECT_TRUE(Active("ChoicePanel")) << "not a countdown that was never confirmed";
    EXPECT_FALSE(Active("TimerPanel"));
    m_Clock->Seconds += 60.0;
    m_World.Tick(3);
    EXPECT_TRUE(m_Scenes->Opened.empty());
    GiveUp();
    EXPECT_TRUE(EndsAfter(10.0)) << "giving up still ends the life";
}

// Completion is deliberately not called. The dialog cannot wait for a result here, so the launch
// itself has to bring the choice back.
TEST_F(GameOverVideoTest, LaunchWithoutAVideoLeavesTheGiveUpRoad) {
    GiveUp();
    m_Clock->Seconds += 7.0;
    m_World.Tick();
    // No ad is ready: the button shows its hint and reports nothing.
    ASSERT_TRUE(Launch(m_Big));
    EXPECT_TRUE(Active("ChoicePanel"));
    EXPECT_FALSE(Active("TimerPanel"));
    m_Clock->Seconds += 60.0;
    m_World.Tick(3);
    EXPECT_TRUE(m_Scenes->Opened.empty()) << "the countdown waits while a video may run";
    GiveUp();
    EXPECT_TRUE(Active("TimerPanel"));
    EXPECT_TRUE(EndsAfter(10.0)) << "a new confirmation runs the countdown again";
    // Two confirmations but a single "pass": the event belongs to the end of the life, and the
    // held countdown did not reach one.
    EXPECT_EQ(m_Reporter->Events, (std::vector<std::string>{"last_chance:pass"}));
}

// The first half of the range runs from start to middle and the second from middle to end.
TEST(GameOverTimerViewTest, ColourBlendsThroughTheMiddle) {
    GameOverTimerColorBehaviour colour;
    colour.m_StartColor = {0, 0, 0, 0};
    colour.m_MidColor = {200, 100, 50, 255};
    colour.m_EndColor = {0, 0, 250, 255};
    EXPECT_EQ(colour.ColorAt(0.0), (engine::Rgba{0, 0, 0, 0}));
    // A quarter is halfway to the middle colour, so each channel is half of it; the alpha of 127.5
    // rounds up to 128.
    EXPECT_EQ(colour.ColorAt(0.25), (engine::Rgba{100, 50, 25, 128}));
    EXPECT_EQ(colour.ColorAt(0.5), (engine::Rgba{200, 100, 50, 255}));
    EXPECT_EQ(colour.ColorAt(1.0), (engine::Rgba{0, 0, 250, 255}));
    // Seconds round up, 9.2 to 10, so zero is not shown while time is left. A negative remainder
    // is held at zero.
    EXPECT_EQ(GameOverTimerLabelBehaviour::Format(9.2), "0:10");
    EXPECT_EQ(GameOverTimerLabelBehaviour::Format(-1.0), "0:00");
}

TEST(GameOverProgressBarTest, HighlightsWhatRanOutEvenWhenInverted) {
    engine::Engine engine;
    // An empty scene is enough, but one must be loaded, because the bar is created in the active
    // scene.
    engine.GetScenes().Register("S", [](engine::Scene&) {});
    engine.GetScenes().Load("S");
    engine::GameObject* root = engine.GetScenes().GetActiveScene().CreateObject("Bar");
    auto* bar = root->AddComponent<GameOverProgressBarBehaviour>();
    bar->m_ProgressBar.m_Slider = root->AddComponent<engine::widgets::Image>();
    // Two different names let the assertions tell which sprite was chosen.
    bar->m_ProgressBar.m_NormalSprite = "n";
    bar->m_ProgressBar.m_HighlightedSprite = "h";
    bar->m_ProgressBar.m_HighlightedIndicator = root->CreateChild("Indicator");
    bar->m_ProgressLabel.m_Text = root->CreateChild("Label")->AddComponent<engine::widgets::Text>();

    bar->Set(0, 71);
    EXPECT_EQ(bar->m_ProgressLabel.m_Text->GetText(), "0/71");
    EXPECT_EQ(bar->m_ProgressBar.m_Slider->GetSprite(), "h");
    EXPECT_TRUE(bar->m_ProgressBar.m_HighlightedIndicator->IsActiveSelf());
    EXPECT_EQ(bar->m_ProgressLabel.m_Text->GetColour(), (engine::Rgba{0xFF, 0, 0, 0xFF}));

    // An inverted bar shows the maximum less the value: 0 of 71 reads "71/71" and fills
    // completely, yet it must still warn, as the value itself ran out.
    bar->m_IsInverted = true;
    bar->Set(0, 71);
    EXPECT_EQ(bar->m_ProgressLabel.m_Text->GetText(), "71/71");
    EXPECT_FLOAT_EQ(bar->m_ProgressBar.m_Slider->GetFillAmount(), 1.0f);
    EXPECT_EQ(bar->m_ProgressBar.m_Slider->GetSprite(), "h") << "highlighted by the value, not the shown one";

    // The same bar has to drop its warning again: 100 - 30 reads "70/100" with the normal sprite.
    bar->Set(30, 100);
    EXPECT_EQ(bar->m_ProgressLabel.m_Text->GetText(), "70/100");
    EXPECT_EQ(bar->m_ProgressBar.m_Slider->GetSprite(), "n");
    EXPECT_FALSE(bar->m_ProgressBar.m_HighlightedIndicator->IsActiveSelf());
}

// Almost finished but not complete, the case where rounding and truncating give different texts.
class RocketAt final : public MetaGame::IQuestsProgressInfo {
public:
    double GetCompletionProgress01() const override { return 0.999; }
    bool IsCompleted() const override { return false; }
};

TEST(LoadRocketProgressTest, TruncatesToAWholePercent) {
    engine::Engine engine;
    engine.GetScenes().Register("S", [](engine::Scene&) {});
    engine.GetScenes().Load("S");
    engine::GameObject* root = engine.GetScenes().GetActiveScene().CreateObject("Rocket");
    auto* progress = root->AddComponent<LoadRocketProgress>();
    progress->m_rocketProgress = root->AddComponent<engine::widgets::Text>();
    progress->Init(std::shared_ptr<MetaGame::IQuestsProgressInfo>(std::make_shared<RocketAt>()));
    engine.Tick(0.016f);
    // 0.999 is 99.9 percent; rounding would show "100%" for a rocket that is not complete.
    EXPECT_EQ(progress->m_rocketProgress->GetText(), "99%");
}

}  // namespace
}  // namespace GameView
