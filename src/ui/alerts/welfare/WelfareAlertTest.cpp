/*
 * Checks the welfare warnings from a single alert up to the opened dialog. The plain tests build
 * alerts, groups and the navigator by hand, while the fixtures share a game whose container holds
 * health, happiness and drain values that the test sets. A usual step is SetWelfare, then
 * Dispatcher->Post, then a look at the queued names or at a component. Setting a value queues
 * nothing by itself; a post or a session start makes the updator look. ShowQueued empties the
 * queue between steps, because a waiting dialog holds back the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <memory>
#include <string>
#include <vector>

#include "core/welfare/IWelfareBooster.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSourcesInstaller.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/tasks/DialogTask.h"
#include "shell/tasks/testing/TaskDialogGame.h"
#include "ui/alerts/AlertLevelInstaller.h"
#include "ui/alerts/welfare/IAlert.h"
#include "ui/alerts/welfare/LifeTimeWelfareAlert.h"
#include "ui/alerts/welfare/WelfareAlert.h"
#include "ui/alerts/welfare/WelfareAlertAnimationBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertButtonsBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertDialogTemplate.h"
#include "ui/alerts/welfare/WelfareAlertFormatterBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertGroup.h"
#include "ui/alerts/welfare/WelfareAlertInstaller.h"
#include "ui/alerts/welfare/WelfareAlertNavigatorBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertUpdator.h"
#include "ui/character/animation/AnimationController.h"
#include "ui/character/animation/AnimationName.h"
#include "ui/character/animation/AnimationTask.h"
#include "ui/character/animation/CharacterAnimationPlayer.h"
#include "ui/character/animation/IWelfareAlertLevel.h"
#include "util/localization/CSVReader.h"

namespace GameView {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// A monthly life-energy change the test sets.
class FixedLifeTimeDynamic final : public GameCore::IWelfareDynamic {
public:
    GameCore::WelfareType Type() const override { return GameCore::WelfareType::LifeTime; }
    double GetPerMonthValue() const override { return Value; }
    // Public and read on each call, so a test can change the drain after the object has been
    // handed to a WelfareDynamic.
    double Value = 0.0;
};

// The caller can keep the pointer and move the value later; an alert built on it sees the change
// at its next Update.
std::shared_ptr<GameCore::Welfare> WelfareAt(double value) {
    auto welfare = std::make_shared<GameCore::Welfare>();
    welfare->Set(value);
    return welfare;
}

// Names of the queued tasks: dialogs by name, animations by their animation.
std::vector<std::string> QueuedNames(const GameTasks::TasksQueue& queue) {
    std::vector<std::string> names;
    for (const auto& task : queue) {
        // A task of neither kind becomes "?" instead of being skipped, so an unexpected task
        // breaks the exact list comparisons below.
        if (auto* dialog = dynamic_cast<GameTasks::DialogTask*>(task.get())) {
            names.push_back(dialog->DialogName());
        } else if (auto* animation = dynamic_cast<CharacterView::AnimationTask*>(task.get())) {
            names.push_back("Animation:" + animation->AnimationName());
        } else {
            names.push_back("?");
        }
    }
    return names;
}

// An input and the level expected for it. The input is a health or happiness value in one test and
// a monthly life-energy change in another.
struct LevelCase {
    double Value;
    std::uint32_t Level;
};

TEST(WelfareAlertLevels, HealthAndHappinessBandsOfTheDialogAndTheIndicators) {
    // The level is the number of bounds the value lies strictly below. With 50, 25 and 10, the
    // value 50.0 is still 0, 49.9 is 1, and 9.9 is below all three and gives 3.
    const std::vector<LevelCase> dialog{{100.0, 0}, {50.0, 0}, {49.9, 1}, {25.0, 1}, {24.9, 2},
                                        {10.0, 2},  {9.9, 3},  {1.0, 3},  {0.0, 3}};
    for (const LevelCase& c : dialog) {
        WelfareAlert alert(WelfareAt(c.Value), WelfareAlertInstaller::DialogThresholds);
        EXPECT_EQ(alert.CurrentLevel(), c.Level) << "dialog, value " << c.Value;
    }
    // The same rule over 80, 50 and 25: 49.9 lies below two bounds and gives 2, where the dialog's
    // bounds give 1.
    const std::vector<LevelCase> indicator{{100.0, 0}, {80.0, 0}, {79.9, 1}, {50.0, 1},
                                           {49.9, 2},  {25.0, 2}, {24.9, 3}, {0.0, 3}};
    for (const LevelCase& c : indicator) {
        WelfareAlert alert(WelfareAt(c.Value), WelfareAlertInstaller::IndicatorThresholds);
        EXPECT_EQ(alert.CurrentLevel(), c.Level) << "indicator, value " << c.Value;
    }
}

TEST(WelfareAlertLevels, LifeTimeDrainsUpToTheFastestGiveTheTopLevel) {
    // Below the last bound is the fastest drain of all: the top level, never a quiet 0.
    const std::vector<LevelCase> cases{{1.0, 0},  {0.0, 0},  {-2.0, 0}, {-3.0, 1},  {-3.5, 1}, {-4.0, 2},
                                       {-4.7, 2}, {-5.0, 3}, {-8.0, 3}, {-8.01, 3}, {-9.0, 3}, {-100.0, 3}};
    // Each bound again belongs to the quieter side: -2.0 is 0 and -3.0 is 1, -3.5 is 1 and -4.0 is
    // 2, -4.7 is 2 and -5.0 is 3. The fourth bound, -8.0, adds no fourth level, so -8.0 and -8.01
    // are both 3.
    for (const LevelCase& c : cases) {
        auto lifeTime = std::make_shared<FixedLifeTimeDynamic>();
        lifeTime->Value = c.Value;
        // One dynamic of the life-time type and no boosters, so the Value set above is what drives
        // the alert's level.
        auto dynamic = std::make_shared<GameCore::WelfareDynamic>(
            std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{lifeTime},
            std::vector<std::shared_ptr<GameCore::IWelfareBooster>>{}, 0.8);
        LifeTimeWelfareAlert alert(dynamic, WelfareAlertInstaller::LifeTimeThresholds);
        EXPECT_EQ(alert.CurrentLevel(), c.Level) << "drain " << c.Value;
    }
}

TEST(WelfareAlertLevels, UpdateFollowsTheValueAndTellsOnlyARise) {
    auto health = WelfareAt(60.0);
    WelfareAlert alert(health, WelfareAlertInstaller::DialogThresholds);
    // From 60 to 30 the value crosses only the bound at 50, so the level goes from 0 to 1 and
    // Update returns true. The second call finds the same band and returns false.
    health->Set(30.0);
    EXPECT_TRUE(alert.Update());
    EXPECT_EQ(alert.CurrentLevel(), 1u);
    EXPECT_FALSE(alert.Update());
    // A fall back to level 0 is stored although Update returns false; callers that need the new
    // level must read CurrentLevel.
    health->Set(70.0);
    EXPECT_FALSE(alert.Update());
    EXPECT_EQ(alert.CurrentLevel(), 0u);
}

TEST(WelfareAlertLevels, GroupTakesTheWorseOfHealthAndHappinessWithoutTheLifeTime) {
    auto health = WelfareAt(60.0);
    auto happiness = WelfareAt(40.0);
    auto lifeTime = std::make_shared<FixedLifeTimeDynamic>();
    // This puts the life-time alert at level 3 while happiness at 40 is at 1. A group that counted
    // the life time would start at 3 and fail the first check.
    lifeTime->Value = -9.0;
    auto dynamic = std::make_shared<GameCore::WelfareDynamic>(
        std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{lifeTime},
        std::vector<std::shared_ptr<GameCore::IWelfareBooster>>{}, 0.8);
    WelfareAlertGroup group(
        std::make_shared<WelfareAlert>(health, WelfareAlertInstaller::DialogThresholds),
        std::make_shared<WelfareAlert>(happiness, WelfareAlertInstaller::DialogThresholds),
        std::make_shared<LifeTimeWelfareAlert>(dynamic, WelfareAlertInstaller::LifeTimeThresholds));
    EXPECT_EQ(group.CurrentLevel(), 1u);
    EXPECT_EQ(group.LifeTime()->CurrentLevel(), 3u);
    // Health at 5 is level 3 and happiness stays at 1, so the maximum rises from 1 to 3.
    health->Set(5.0);
    EXPECT_TRUE(group.Update());
    EXPECT_EQ(group.CurrentLevel(), 3u);
    EXPECT_EQ(group.GetLevel(), 3u);
    // Both sides must recover for the group to reach 0; with only health restored, happiness at 40
    // would hold it at 1.
    health->Set(100.0);
    happiness->Set(100.0);
    EXPECT_FALSE(group.Update());
    EXPECT_EQ(group.CurrentLevel(), 0u);
}

// The dialog system of the game with the welfare warning's installers over a core's health,
// happiness and life-energy change that the test sets.
class WelfareAlertGame : public Testing::TaskDialogGame {
public:
    WelfareAlertGame() {
        // Set before anything is resolved, because a group works out its level in its constructor.
        // Full values make it start at 0.
        SetWelfare(100.0, 100.0);
        Container.Bind<GameCore::WelfareGroup>().FromInstance(Welfare);
        Container.Bind<GameCore::WelfareDynamic>().FromInstance(Dynamic);
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<CharacterView::CharacterAnimationPlayer>().FromInstance(Player);
        Container.Install<AlertLevelInstaller>();
        Container.Install<WelfareAlertInstaller>();
        Container.Install<WelfareAlertPerformerInstaller>();
        Container.Bind<CharacterView::AnimationController>().AsSingle();
        // Resolved only after the instances and installers above are in place, since resolving
        // builds the updator from those bindings.
        Updator = Container.Resolve<WelfareAlertUpdator>();
        // The updator is attached by hand, so that Dispatcher->Post reaches it.
        Dispatcher->AddObserver(Updator.get(), 0);
        State->Status = ProjectUtils::GameStatus::Active;
    }

    // Changes the core values only. The groups keep their old levels until their next Update.
    void SetWelfare(double health, double happiness) {
        Welfare->Health()->Set(health);
        Welfare->Happiness()->Set(happiness);
    }
    // Starting a session also checks at once, so values set before this call can queue a warning
    // without a post.
    void StartSession() { Updator->OnResumeSession(ProjectUtils::SessionStatus::ApplicationRestarted); }
    // The warnings shown: the queue empties as the dialogs open and close.
    void ShowQueued() { Queue->ClearNotPermanentTasks(); }
    std::vector<std::string> Queued() const { return QueuedNames(*Queue); }

    std::shared_ptr<GameCore::WelfareGroup> Welfare = std::make_shared<GameCore::WelfareGroup>();
    // Must stay declared before Dynamic, whose initialiser copies this pointer; members are
    // initialised in the order of declaration.
    std::shared_ptr<FixedLifeTimeDynamic> LifeTime = std::make_shared<FixedLifeTimeDynamic>();
    std::shared_ptr<GameCore::WelfareDynamic> Dynamic = std::make_shared<GameCore::WelfareDynamic>(
        std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{LifeTime},
        std::vector<std::shared_ptr<GameCore::IWelfareBooster>>{}, 0.8);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<CharacterView::CharacterAnimationPlayer> Player =
        std::make_shared<CharacterView::CharacterAnimationPlayer>();
    std::shared_ptr<WelfareAlertUpdator> Updator;
};

// googletest builds a new fixture object for each test, so the values, the updator and its
// remembered level start afresh every time.
class WelfareAlertUpdatorTest : public ::testing::Test, public WelfareAlertGame {};

TEST_F(WelfareAlertUpdatorTest, OneUpdatorServesAsObserverPostSaveAndSessionHandler) {
    // The pointers themselves are compared. With a separate updator behind each interface, posts,
    // saves and sessions would each work on their own remembered level, and a warning shown
    // through one would be unknown to the others.
    EXPECT_EQ(std::dynamic_pointer_cast<WelfareAlertUpdator>(
                  Container.Resolve<ProjectUtils::IUpdateDispatcher::IObserver>()),
              Updator);
    EXPECT_EQ(
        std::dynamic_pointer_cast<WelfareAlertUpdator>(Container.Resolve<SaveSystem::IPostSaveHandler>()),
        Updator);
    EXPECT_EQ(
        std::dynamic_pointer_cast<WelfareAlertUpdator>(Container.Resolve<ProjectUtils::ISessionHandler>()),
        Updator);
}

TEST_F(WelfareAlertUpdatorTest, EachNewBandQueuesTheDialogThenTheCharactersAnimation) {
    StartSession();
    EXPECT_TRUE(Queued().empty());

    // Happiness at 40 alone brings level 1; health at 60 is still quiet. The worse side decides,
    // whichever it is.
    SetWelfare(60.0, 40.0);
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_50"));
    ShowQueued();

    // Now health decides: 20 lies below 50 and 25, so the level rises from 1 to 2 and the
    // animation changes with it.
    SetWelfare(20.0, 40.0);
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_25"));
    ShowQueued();

    // Level 3 has no animation name of its own and shares the one of level 2. The queue therefore
    // looks the same as before, and the check of CurrentLevel is what tells the two bands apart.
    SetWelfare(9.0, 40.0);
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_25"));
    EXPECT_EQ(Updator->CurrentLevel(), 3u);
}

TEST_F(WelfareAlertUpdatorTest, AFallAndRiseInsideOneBandQueuesOnce) {
    StartSession();
    // 40 enters level 1 and queues the pair. 30, 45, 26 and 49 stay in that band, 60 leaves it and
    // 35 enters it again, but the first dialog is still waiting and nothing is added.
    for (double happiness : {40.0, 30.0, 45.0, 26.0, 49.0, 60.0, 35.0}) {
        SetWelfare(60.0, happiness);
        Dispatcher->Post();
    }
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_50"));
    ShowQueued();
    // The queue is empty by now, so no waiting dialog holds a repeat back; only the remembered
    // level 1 does.
    for (double happiness : {30.0, 45.0, 26.0}) {
        SetWelfare(60.0, happiness);
        Dispatcher->Post();
    }
    EXPECT_TRUE(Queued().empty());
}

TEST_F(WelfareAlertUpdatorTest, TheWorstBandShowsAgainAfterTheValueCameBackAboveIt) {
    StartSession();
    SetWelfare(9.0, 80.0);
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_25"));
    ShowQueued();
    // 9.5 is still below 10, so the level stays 3 and counts as shown.
    SetWelfare(9.5, 80.0);
    Dispatcher->Post();
    EXPECT_TRUE(Queued().empty());
    // 15 is level 2. A fall queues nothing, but the remembered level has to come down with it, or
    // the return to 8 would not count as a rise.
    SetWelfare(15.0, 80.0);
    Dispatcher->Post();
    EXPECT_TRUE(Queued().empty());
    SetWelfare(8.0, 80.0);
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_25"));
}

TEST_F(WelfareAlertUpdatorTest, AWaitingDialogIsNotQueuedTwice) {
    StartSession();
    SetWelfare(60.0, 40.0);
    Dispatcher->Post();
    // Level 2 arrives while the dialog for level 1 still waits. The queue stays as it is,
    // animation included, and the rise must not be recorded as shown, or the post after ShowQueued
    // would find nothing new.
    SetWelfare(20.0, 40.0);
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_50"));
    // The worse band is still shown once the waiting one has gone.
    ShowQueued();
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_25"));
}

TEST_F(WelfareAlertUpdatorTest, TheDialogFollowsTheMonthStartWarningsAndTheAnimationFollowsTheDialog) {
    StartSession();
    // The month start's warnings are queued by the day components before the ticker posts.
    Queue->AddTask(std::make_shared<GameTasks::DialogTask>(Manager, "BalanceAlert", 0));
    Queue->AddTask(std::make_shared<GameTasks::DialogTask>(Manager, "LifeTimeAlert", 0));
    // Health at 30 is level 1. The post comes after the two dialogs were added, so the new pair
    // lands behind them, dialog first and animation second.
    SetWelfare(30.0, 70.0);
    Dispatcher->Post();
    EXPECT_THAT(Queued(),
                ElementsAre("BalanceAlert", "LifeTimeAlert", "WelfareAlert", "Animation:Character_Halth_50"));
}

TEST_F(WelfareAlertUpdatorTest, NothingIsQueuedOutsideAnActiveGameOrBeforeTheSession) {
    // These values are level 3 for the whole test. A post that is refused must leave the rise
    // unrecorded, so that the last post can still queue it.
    SetWelfare(5.0, 5.0);
    Dispatcher->Post();
    EXPECT_TRUE(Queued().empty()) << "before the session starts";
    for (auto status : {ProjectUtils::GameStatus::None, ProjectUtils::GameStatus::Finished}) {
        State->Status = status;
        StartSession();
        Dispatcher->Post();
        EXPECT_TRUE(Queued().empty()) << static_cast<int>(status);
    }
    // No StartSession follows the change to Active: the sessions started while the game was not
    // active have to count.
    State->Status = ProjectUtils::GameStatus::Active;
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_25"));
}

TEST_F(WelfareAlertUpdatorTest, ANewSessionOrLifeStartsOverAndTheSessionChecksAtOnce) {
    // Set before the session starts, so the pair queued next comes from the session's own check
    // and not from a post.
    SetWelfare(40.0, 70.0);
    StartSession();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_50"));
    ShowQueued();
    // A short pause keeps what was shown.
    Updator->OnResumeSession(ProjectUtils::SessionStatus::SessionResumed);
    EXPECT_TRUE(Queued().empty());
    // A restarted session forgets the shown level and checks at once, so health still at 40 is
    // announced again without a post.
    Updator->OnResumeSession(ProjectUtils::SessionStatus::SessionRestarted);
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_50"));
    ShowQueued();
    // This forgets the level but does not check: CurrentLevel stays 0 until the post, which then
    // sees 40 as a rise from 0 to 1.
    Updator->OnRestarted();
    EXPECT_EQ(Updator->CurrentLevel(), 0u);
    Dispatcher->Post();
    EXPECT_THAT(Queued(), ElementsAre("WelfareAlert", "Animation:Character_Halth_50"));
}

TEST_F(WelfareAlertUpdatorTest, HardModeNeverQueues) {
    State->HardMode = true;
    StartSession();
    // Down through every band, back above the worst one and down again: the road by which the
    // worst band used to slip through.
    for (double health : {60.0, 40.0, 20.0, 15.0, 9.0, 15.0, 8.0, 30.0, 5.0, 12.0, 1.0}) {
        SetWelfare(health, 90.0);
        Dispatcher->Post();
        EXPECT_TRUE(Queued().empty()) << "health " << health;
    }
    // Both calls clear the remembered level in a normal game, and 3 on both sides would be a rise
    // from 0 to 3. Hard mode has to hold the queue empty even then.
    Updator->OnRestarted();
    Updator->OnResumeSession(ProjectUtils::SessionStatus::ApplicationRestarted);
    SetWelfare(3.0, 3.0);
    Dispatcher->Post();
    EXPECT_TRUE(Queued().empty());
}

TEST_F(WelfareAlertUpdatorTest, TheCharactersHookReadsTheDialogGroup) {
    auto hook = Container.Resolve<CharacterView::IWelfareAlertLevel>();
    // It has to be the same object, not an equal one. Each group caches its own level, so a second
    // instance would keep its old level when the updator refreshes the dialog's group.
    EXPECT_EQ(std::dynamic_pointer_cast<WelfareAlertGroup>(hook), Container.Resolve<WelfareAlertGroup>());
    auto controller = Container.Resolve<CharacterView::AnimationController>();
    StartSession();
    EXPECT_THAT(controller->GetAvailableAnimationsNames(), Not(Contains("Character_Halth_50")));

    // 70 is a warning for the indicators only: the character does not weaken.
    SetWelfare(70.0, 100.0);
    Dispatcher->Post();
    EXPECT_EQ(hook->GetLevel(), 0u);
    SetWelfare(40.0, 100.0);
    Dispatcher->Post();
    EXPECT_EQ(hook->GetLevel(), 1u);
    ShowQueued();
    EXPECT_THAT(controller->GetAvailableAnimationsNames(),
                ElementsAre("Character_ScratchesBeard", "Character_ScratchesHead", "Character_Halth_50"));
    // At level 3 the list swaps one weak-health gesture for the other and does not add to it, so a
    // single such name is on offer at a time.
    SetWelfare(9.0, 100.0);
    Dispatcher->Post();
    ShowQueued();
    EXPECT_EQ(hook->GetLevel(), 3u);
    EXPECT_THAT(controller->GetAvailableAnimationsNames(),
                ElementsAre("Character_ScratchesBeard", "Character_ScratchesHead", "Character_Halth_25"));
}

// An indicator built from a template through the container, as screens get it.
class WelfareIndicatorTest : public ::testing::Test, public WelfareAlertGame {
public:
    static constexpr const char* Path = "Test/WelfareIndicator";

    WelfareAlertAnimationBehaviour* Create(
        GameCore::WelfareType type, std::vector<WelfareAlertAnimationBehaviour::AnimationSettings> settings) {
        // The lambda takes type and settings by copy because the engine keeps it as the template
        // and runs it when an object is created from the path.
        Engine->GetTemplates().Register(Path, [type, settings](engine::GameObject& root) {
            // A default scale other than 1 lets the tests tell a pulse that multiplies the
            // object's own scale from one that overwrites it.
            root.GetRectTransform().SetLocalScale({2.0f, 2.0f});
            root.AddComponent<engine::widgets::Image>()->SetSprite("heart");
            auto* indicator = root.AddComponent<WelfareAlertAnimationBehaviour>();
            indicator->m_Type = type;
            indicator->m_Animations = settings;
            indicator->m_Target = &root.GetRectTransform();
            indicator->m_Icon = root.GetComponent<engine::widgets::Image>();
            root.AddComponent<ScreenUpdaterBehaviour>();
        });
        engine::GameObject* object =
            Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(Path, Screen);
        Tick();
        return object->GetComponent<WelfareAlertAnimationBehaviour>();
    }

    // Reading X alone is enough, as the template sets both axes to the same scale.
    static float ScaleOf(const WelfareAlertAnimationBehaviour& indicator) {
        return indicator.GetGameObject().GetRectTransform().GetLocalScale().X;
    }
};

TEST_F(WelfareIndicatorTest, PulsesFromTheIndicatorsEarlierBandAndStopsWhenWellAgain) {
    auto* indicator = Create(GameCore::WelfareType::Health, {{1.0f, 1.5f, 1.0f, std::string("heart_red")}});
    EXPECT_EQ(indicator->CurrentAlertLevel(), 0u);
    StartSession();

    // 70 lies below the indicators' first bound of 80 but above the dialog's 50. The indicator
    // goes to level 1 while the dialog's group stays at 0 and nothing is queued.
    SetWelfare(70.0, 100.0);
    Dispatcher->Post();
    EXPECT_EQ(indicator->CurrentAlertLevel(), 1u);
    EXPECT_EQ(Container.Resolve<WelfareAlertGroup>()->Health()->CurrentLevel(), 0u) << "the dialog's group";
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(indicator->GetGameObject().GetComponent<engine::widgets::Image>()->GetSprite(), "heart_red");
    EXPECT_TRUE(indicator->IsAnimating());
    // Half a cycle: out to the end scale, times the default scale of 2.
    TickSeconds(0.5f);
    EXPECT_NEAR(ScaleOf(*indicator), 3.0f, 0.1f);
    // The second half runs back to 1.0 times 2, so the Duration of 1 covers the way out and the
    // way back.
    TickSeconds(0.5f);
    EXPECT_NEAR(ScaleOf(*indicator), 2.0f, 0.1f);
    // A quarter into the next cycle the object is growing again, which shows that the pulse
    // repeats.
    TickSeconds(0.25f);
    EXPECT_GT(ScaleOf(*indicator), 2.2f);

    // The warning ends in the middle of a pulse. Scale and sprite must return to what the template
    // gave them, 2 and "heart", and not stay where the animation was.
    SetWelfare(90.0, 100.0);
    Dispatcher->Post();
    EXPECT_EQ(indicator->CurrentAlertLevel(), 0u);
    EXPECT_FALSE(indicator->IsAnimating());
    EXPECT_FLOAT_EQ(ScaleOf(*indicator), 2.0f);
    EXPECT_EQ(indicator->GetGameObject().GetComponent<engine::widgets::Image>()->GetSprite(), "heart");
}

TEST_F(WelfareIndicatorTest, SettingsByLevelFallBackToTheLastEntryThenTheDefault) {
    using Settings = WelfareAlertAnimationBehaviour::AnimationSettings;
    // Level 1 takes the first entry and level 3 the third.
    auto* three = Create(GameCore::WelfareType::Happiness, {{1.0f, 1.1f, 1.0f, std::nullopt},
                                                            {1.0f, 1.2f, 1.0f, std::nullopt},
                                                            {1.0f, 1.3f, 1.0f, std::nullopt}});
    EXPECT_FLOAT_EQ(three->GetSettings(1).EndScale, 1.1f);
    EXPECT_FLOAT_EQ(three->GetSettings(3).EndScale, 1.3f);
    // With a single entry, levels 2 and 3 have none of their own and use the last one present,
    // here 1.4.
    three->m_Animations = {Settings{1.0f, 1.4f, 2.0f, std::nullopt}};
    for (std::uint32_t level : {1u, 2u, 3u}) {
        EXPECT_FLOAT_EQ(three->GetSettings(level).EndScale, 1.4f) << level;
    }
    // An empty list must still give usable settings: a pulse from 1.0 to 1.1 with no icon.
    three->m_Animations.clear();
    const Settings& fallback = three->GetSettings(2);
    EXPECT_FLOAT_EQ(fallback.StartScale, 1.0f);
    EXPECT_FLOAT_EQ(fallback.EndScale, 1.1f);
    EXPECT_FLOAT_EQ(fallback.Duration, 0.5f);
    EXPECT_FALSE(fallback.Icon.has_value());
}

TEST_F(WelfareIndicatorTest, TheLifeTimeIndicatorFollowsTheDrainAndDisablingQuietsIt) {
    // With no settings the pulse runs on the built-in default. The levels come from the life-time
    // bounds: -3 is past -2 only and gives 1, -9 is past all of them and gives 3.
    auto* indicator = Create(GameCore::WelfareType::LifeTime, {});
    LifeTime->Value = -3.0;
    Dispatcher->Post();
    EXPECT_EQ(indicator->CurrentAlertLevel(), 1u);
    LifeTime->Value = -9.0;
    Dispatcher->Post();
    EXPECT_EQ(indicator->CurrentAlertLevel(), 3u);
    // Lets the pulse move the scale away from 2 first, so that the equality after disabling shows
    // a real reset.
    TickSeconds(0.1f);
    indicator->SetEnabled(false);
    EXPECT_EQ(indicator->CurrentAlertLevel(), 0u);
    EXPECT_FALSE(indicator->IsAnimating());
    EXPECT_FLOAT_EQ(ScaleOf(*indicator), 2.0f);
    // Enabled again, the next refresh finds the band again.
    indicator->SetEnabled(true);
    Dispatcher->Post();
    EXPECT_EQ(indicator->CurrentAlertLevel(), 3u);
}

// The welfare dialog as the queue opens it, with the game's English texts.
class WelfareAlertDialogTest : public ::testing::Test, public WelfareAlertGame {
public:
    WelfareAlertDialogTest() {
        std::ifstream file(std::string(LIFESIM_DATA_DIR) + "/Localization/Formats.csv");
        std::stringstream text;
        text << file.rdbuf();
        LocalizationUtils::CSVReader reader({"en"}, nullptr);
        Table->Add("Formats", reader.Read(text.str()));
        // Runs after the base class has installed the welfare bindings, because the panel's
        // template source must be bound before the sources are put to use.
        Container.Instantiate<ProjectUtils::TemplateSourcesInstaller>();
        // The dialog game made its factory before the welfare installer bound the panel.
        std::dynamic_pointer_cast<DialogFactory>(Container.Resolve<DialogManager::IDialogFactory>())
            ->SetResourcesPath(State, WelfareAlertDialogTemplate::Dialogs);
    }

    // Finds the panel by its buttons component and gives null when the layer or the panel is not
    // there, so the tests also use it to check that the dialog has closed.
    engine::GameObject* OpenedPanel() {
        engine::GameObject* layer = Find("Screen/DialogLayer");
        auto* buttons = layer ? layer->GetComponentInChildren<WelfareAlertButtonsBehaviour>() : nullptr;
        return buttons ? &buttons->GetGameObject() : nullptr;
    }
    std::string TextAt(engine::GameObject& panel, std::string_view path) {
        engine::GameObject* object = panel.Find(path);
        auto* text = object ? object->GetComponent<engine::widgets::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(WelfareAlertDialogTest, TheQueuedDialogOpensWithTheLevelsMessageAndTheAnimationRunsAfterIt) {
    EXPECT_TRUE(Engine->GetTemplates().Has(WelfareAlertDialogTemplate::Path));
    StartSession();
    SetWelfare(40.0, 100.0);
    Dispatcher->Post();
    // Each call starts one task. The first opens the dialog and leaves the animation waiting; the
    // second, made after the dialog has closed, takes the animation.
    Queue->StartNextTask("Main");
    TickSeconds(0.3f);
    engine::GameObject* panel = OpenedPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt(*panel, "Title"), "Take care of yourself");
    EXPECT_NE(TextAt(*panel, "Message").find("under 80%"), std::string::npos) << TextAt(*panel, "Message");
    EXPECT_EQ(TextAt(*panel, "Infinite/Label"), "Endless health");
    EXPECT_EQ(TextAt(*panel, "Store/Label"), "Go to the store");
    EXPECT_THAT(Queued(), ElementsAre("Animation:Character_Halth_50"));

    Tap("Screen/DialogLayer/" + panel->GetName() + "/Close");
    TickSeconds(0.3f);
    EXPECT_EQ(OpenedPanel(), nullptr);
    Queue->StartNextTask("Main");
    EXPECT_TRUE(Queued().empty()) << "the animation task ran at the main screen";
}

TEST_F(WelfareAlertDialogTest, MessagesFollowTheBandAndNoneMatchesAQuietLevel) {
    StartSession();
    // A null Key marks a level for which the message must stay empty.
    struct Case {
        double Health;
        const char* Key;
    };
    for (const Case& c : {Case{40.0, "GUI/WelfareAlertMessage1"}, Case{20.0, "GUI/WelfareAlertMessage2"},
                          Case{5.0, "GUI/WelfareAlertMessage3"}, Case{90.0, nullptr}}) {
        SetWelfare(c.Health, 100.0);
        // The post refreshes the dialog group's level before the panel is opened. ShowQueued then
        // clears what it queued, as this test opens the dialog itself through the manager.
        Dispatcher->Post();
        ShowQueued();
        engine::GameObject* panel = Manager->Open("WelfareAlert");
        ASSERT_NE(panel, nullptr);
        TickSeconds(0.3f);
        const std::string expected = c.Key ? *Localization->Format(c.Key, {80}) : std::string();
        EXPECT_EQ(TextAt(*panel, "Message"), expected) << c.Health;
        Manager->Close();
        TickSeconds(0.3f);
    }
}

// The advertising feature's video button parts, recorded.
class FakeVideoButton final : public Ads::IRewardedVideoComponent,
                              public Ads::IRewardedVideoLaunch,
                              public Ads::IRewardedVideoMixedButton {
public:
    void SetLocation(Ads::RewardedVideoLocation location) override { Location = location; }
    void SetItemName(const std::string& name) override { Item = name; }
    // The handler is dropped, since no test here activates the video.
    void SetActivationHandler(std::function<bool()> handler) override {}
    // Kept so that a test can play both outcomes, a video with its reward and one without.
    void SetCompletionHandler(std::function<void(bool)> handler) override { Completion = std::move(handler); }
    void SetText(const std::string& text) override { Text = text; }

    Ads::RewardedVideoLocation Location = Ads::RewardedVideoLocation::None;
    std::string Item;
    std::string Text;
    std::function<void(bool)> Completion;
};

TEST_F(WelfareAlertDialogTest, TheOffersTargetTheWeakerSideAndTiesGoToHappiness) {
    struct Case {
        double Health;
        double Happiness;
        Ads::RewardedVideoLocation Location;
        const char* Item;
        const char* Caption;
        const char* Infinite;
    };
    // On a tie the offers go to happiness, while the store button goes to health. The two rules
    // are separate, and changing one must not change the other.
    const Case cases[] = {
        {30.0, 60.0, Ads::RewardedVideoLocation::Health, "VideoHealth", "Restore health", "Endless health"},
        {60.0, 30.0, Ads::RewardedVideoLocation::Happiness, "VideoHappiness", "Restore happiness",
         "Endless happiness"},
        {30.0, 30.0, Ads::RewardedVideoLocation::Happiness, "VideoHappiness", "Restore happiness",
         "Endless happiness"},
    };
    for (const Case& c : cases) {
        // No post is needed here: the buttons component is initialised with the core's
        // WelfareGroup and reads health and happiness from there, not from an alert group.
        SetWelfare(c.Health, c.Happiness);
        engine::GameObject* panel = Manager->Open("WelfareAlert");
        ASSERT_NE(panel, nullptr);
        TickSeconds(0.3f);
        auto* buttons = panel->GetComponent<WelfareAlertButtonsBehaviour>();
        FakeVideoButton video;
        buttons->m_VideoComponent = &video;
        buttons->m_VideoLaunchBehaviour = &video;
        buttons->m_MixedButtonBehaviour = &video;
        // Opening the panel already ran the enable step without the video parts. Switching off and
        // on runs it again, now with the parts assigned.
        buttons->SetEnabled(false);
        buttons->SetEnabled(true);
        EXPECT_EQ(video.Location, c.Location) << c.Health << "/" << c.Happiness;
        EXPECT_EQ(video.Item, c.Item);
        EXPECT_EQ(video.Text, c.Caption);
        EXPECT_EQ(TextAt(*panel, "Infinite/Label"), c.Infinite);

        // A video without its reward leaves the dialog open; a granted one closes it.
        ASSERT_TRUE(video.Completion);
        video.Completion(false);
        TickSeconds(0.3f);
        EXPECT_EQ(OpenedPanel(), panel);
        video.Completion(true);
        TickSeconds(0.3f);
        EXPECT_EQ(OpenedPanel(), nullptr);
    }
}

// Remembers the dialog names asked for; opens nothing.
class RecordingDialogFactory final : public DialogManager::IDialogFactory {
public:
    engine::GameObject* Create(std::string_view name) override {
        // The name is copied into a string, because the view may not outlive the call.
        Names.emplace_back(name);
        return nullptr;
    }
    std::vector<std::string> Names;
};

TEST_F(WelfareAlertDialogTest, TheInfiniteButtonOpensTheEndlessOfferOnceHoweverOftenEnabled) {
    auto factory = std::make_shared<RecordingDialogFactory>();
    auto manager = std::make_shared<DialogManager>(Presenter, factory);
    engine::GameObject* object = Screen->CreateChild("Offers");
    // Kept inactive until Init and m_InfiniteButton are set, so that the first enable step finds
    // its services and the button.
    object->SetActive(false);
    auto* button = object->AddComponent<engine::widgets::Button>();
    auto* buttons = object->AddComponent<WelfareAlertButtonsBehaviour>();
    buttons->Init(Localization, Welfare, manager);
    buttons->m_InfiniteButton = button;
    SetWelfare(20.0, 50.0);
    object->SetActive(true);
    // Enabling again must not leave two click handlers on the button. With two, the single click
    // below would record "EndlessHealth" twice.
    buttons->SetEnabled(false);
    buttons->SetEnabled(true);
    button->OnClick.Invoke();
    EXPECT_THAT(factory->Names, ElementsAre("EndlessHealth"));

    // The tie now goes to happiness. The side is chosen again after the component is re-enabled,
    // and the click must add exactly one name, so the earlier handler may no longer answer.
    SetWelfare(50.0, 50.0);
    buttons->SetEnabled(false);
    buttons->SetEnabled(true);
    button->OnClick.Invoke();
    EXPECT_THAT(factory->Names, ElementsAre("EndlessHealth", "EndlessHappiness"));
}

TEST(WelfareAlertNavigator, TheStoreButtonOpensTheWorseSidesStoreAndHealthOnATie) {
    struct Case {
        double Health;
        double Happiness;
        bool HappinessStore;
    };
    // The levels decide, not the values: 40 and 45 are both level 1, a tie that goes to health. 60
    // and 40 are levels 0 and 1, 100 and 5 are 0 and 3, and both open the happiness store.
    for (const Case& c : {Case{60.0, 40.0, true}, Case{40.0, 60.0, false}, Case{40.0, 45.0, false},
                          Case{20.0, 20.0, false}, Case{100.0, 5.0, true}}) {
        // The group's constructor asserts that all three alerts are present, so a quiet alert at
        // 100 fills the life-time place; the navigator does not look at it.
        auto welfare = std::make_shared<WelfareAlertGroup>(
            std::make_shared<WelfareAlert>(WelfareAt(c.Health), WelfareAlertInstaller::DialogThresholds),
            std::make_shared<WelfareAlert>(WelfareAt(c.Happiness), WelfareAlertInstaller::DialogThresholds),
            std::make_shared<WelfareAlert>(WelfareAt(100.0), WelfareAlertInstaller::DialogThresholds));
        WelfareAlertNavigatorBehaviour navigator;
        // A null navigator is enough, because OpensHappinessStore reads only the group. OpenStore
        // would return without opening anything.
        navigator.Init(welfare, nullptr);
        EXPECT_EQ(navigator.OpensHappinessStore(), c.HappinessStore) << c.Health << "/" << c.Happiness;
    }
}

}  // namespace
}  // namespace GameView
