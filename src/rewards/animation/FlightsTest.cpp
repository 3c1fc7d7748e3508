/*
 * Flies rewards through a whole test scene, frame by frame, and checks the icons on screen, the
 * calls the handler gets and the refreshes of the counters. FlightsWorld builds the scene,
 * registers the templates and keeps its own clock. A test launches from the world's source object,
 * moves time on with Run, and then reads the flight objects under the animation layer or the
 * recorded events. A bare Tick moves the scene but not the clock, so recorded times hold only when
 * frames go through Step. The income fixture at the end wraps the same world and drives its
 * component by calendar, balance and dispatcher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/Calendar.h"
#include "core/money/Balance.h"
#include "currencies/stars/StarsDispatcher.h"
#include "currencies/tickets/TicketsDispatcher.h"
#include "engine/GameObject.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/RewardAnimationIncomeLauncherBehaviour.h"
#include "rewards/animation/RewardAnimationInstaller.h"
#include "rewards/animation/RewardAnimationLaunchBehaviour.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "rewards/animation/RewardAnimationStarsUpdateBlockBehaviour.h"
#include "rewards/animation/RewardAnimationTemplates.h"
#include "rewards/animation/RewardAnimationTicketsUpdateBlockBehaviour.h"
#include "rewards/animation/StarsAnimationSettings.h"
#include "rewards/animation/TicketReaction.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/stars/StarsDialogSettings.h"
#include "shell/scene/RewardAnimationIconsProviderBehaviour.h"
#include "shell/scene/testing/SceneWorld.h"
#include "util/views/ObserverBehaviour.h"

namespace RewardSystem {
namespace {

using ProjectUtils::BigNumber;

// A counter that counts its refreshes.
class CountingCounter final : public ProjectUtils::ObserverBehaviour {
public:
    // Null until the test sets it, which happens after the component has been added.
    ProjectUtils::IUpdateDispatcher* Observed = nullptr;
    int Refreshes = 0;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return Observed; }
    // Plain and animated refreshes count alike, so tests compare with a number read beforehand and
    // not with zero.
    void UpdateView(bool) override { ++Refreshes; }
};

// Keeps the launcher's calls in the order they come, each with its time. The animation's name is
// dropped, so two kinds in the air at once could not be told apart here.
class RecordingHandler final : public IAnimationHandler {
public:
    explicit RecordingHandler(const float& clock) : m_Clock(clock) {}
    void OnAnimationStarted(AnimationName) override { Events.push_back({"started", m_Clock}); }
    void OnItemAnimationFinished(AnimationName) override { Events.push_back({"landed", m_Clock}); }
    void OnAnimationFinished(AnimationName) override { Events.push_back({"finished", m_Clock}); }

    struct Event {
        std::string What;
        float At;
    };
    std::vector<Event> Events;

private:
    // A reference, so each event takes the time of its own moment. Step ticks before it moves the
    // clock, so an event raised in a tick bears the time at which that frame began.
    const float& m_Clock;
};

// The game scene with a main view holding coins and stars counters where the top bar would be, a
// button to fly from, and the flights installed.
class FlightsWorld : public GameView::Testing::SceneWorld {
public:
    // The order matters: settings, bindings, templates and the main view's content are in place
    // before Build, and the launcher is resolved only after the scene has been built and has run
    // one frame.
    FlightsWorld() {
        InstallScene();
        // Two separate lists. The dialog's settings ignore "SpecialBonus", so such stars are left
        // to a flight; the animation's settings ignore "MissedStar", so that grant does not hold
        // the stars counter.
        Settings->IgnoreAction("SpecialBonus");
        StarsSettings->IgnoreAction("MissedStar");
        Container.Bind<StarsDialogSettings>().FromInstance(Settings);
        Container.Bind<StarsAnimationSettings>().FromInstance(StarsSettings);
        Container.Bind<MetaIntegration::StarsDispatcher>().FromInstance(Stars);
        Container.Install<RewardAnimationInstaller>();
        RewardAnimationTemplates::Register(Engine->GetTemplates());
        // Source and StarsCounter stay null until this callback has run. Only coins and stars get
        // an icon; the tests of a flight without a target rely on tickets having none.
        Content.MainView = [this](engine::GameObject& mainView) {
            auto* icons = mainView.GetComponent<GameView::RewardAnimationIconsProviderBehaviour>();
            icons->CoinsIcon = Counter(mainView, "Coins", 40.0f);
            icons->StarsIcon = Counter(mainView, "Stars", 300.0f);
            StarsCounter = mainView.Find("Stars")->AddComponent<CountingCounter>();
            StarsCounter->Observed = Dispatcher.get();
            Source = mainView.CreateChild("Source");
            Place(*Source, 195.0f, 300.0f);
        };
        Build();
        Tick();
        Launcher = Container.Resolve<AnimationLauncher>();
        Launcher->AddHandler(&Handler);
    }

    // Gives back the rect of the icon and not of the counter: the icon is where flights end and
    // what bumps, while observers sit on the counter object itself.
    engine::RectTransform* Counter(engine::GameObject& parent, const char* name, float x) {
        engine::GameObject* counter = parent.CreateChild(name);
        Place(*counter, x, 800.0f);
        engine::GameObject* icon = counter->CreateChild("Icon");
        icon->GetRectTransform().SetSizeDelta({30.0f, 30.0f});
        return &icon->GetRectTransform();
    }
    // With both anchors on the same corner, the position is an offset from that corner and the
    // size delta is the size itself, 40 by 40 however large the parent is.
    static void Place(engine::GameObject& object, float x, float y) {
        engine::RectTransform& rect = object.GetRectTransform();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetSizeDelta({40.0f, 40.0f});
        rect.SetAnchoredPosition({x, y});
    }

    // Icons are counted after the tick, so MostFlying is the highest number seen at the end of a
    // frame.
    void Step() {
        Tick();
        Clock += Frame;
        const int flying = FlyingIcons();
        MostFlying = std::max(MostFlying, flying);
    }
    // The clock is a sum of floats, so the loop stops within half a frame of the end; a sum that
    // fell a hair short would otherwise cost an extra frame. Each call starts from the current
    // clock, so 0.05, 0.1 and 0.1 in a row reach about 0.25.
    void Run(float seconds) {
        for (float end = Clock + seconds; Clock < end - Frame / 2.0f;) {
            Step();
        }
    }
    // Looked up anew on each call, since a flight's object goes away after its end. Null stands
    // both for a missing layer and for an empty one.
    engine::GameObject* Flight() {
        engine::GameObject* layer = Find("Canvas/AnimationLayer");
        return layer != nullptr && layer->GetChildCount() > 0 ? layer->GetChild(0) : nullptr;
    }
    // The name check leaves out helpers such as StartPoint, and the activity check leaves out
    // icons that are not shown at the moment.
    int FlyingIcons() {
        int count = 0;
        engine::GameObject* layer = Find("Canvas/AnimationLayer");
        for (int f = 0; layer != nullptr && f < layer->GetChildCount(); ++f) {
            engine::GameObject* flight = layer->GetChild(f);
            for (int i = 0; i < flight->GetChildCount(); ++i) {
                engine::GameObject* child = flight->GetChild(i);
                if (child->GetName().starts_with("Icon") && child->IsActiveInHierarchy()) {
                    ++count;
                }
            }
        }
        return count;
    }
    // Only the names, so that a test can compare the whole sequence exactly and check the times
    // apart with a tolerance.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : Handler.Events) {
            names.push_back(event.What);
        }
        return names;
    }

    std::shared_ptr<StarsDialogSettings> Settings = std::make_shared<StarsDialogSettings>();
    std::shared_ptr<StarsAnimationSettings> StarsSettings = std::make_shared<StarsAnimationSettings>();
    std::shared_ptr<MetaIntegration::StarsDispatcher> Stars =
        std::make_shared<MetaIntegration::StarsDispatcher>();
    std::shared_ptr<AnimationLauncher> Launcher;
    engine::GameObject* Source = nullptr;
    CountingCounter* StarsCounter = nullptr;
    float Clock = 0.0f;
    int MostFlying = 0;
    // Declared after Clock, because it binds a reference to it.
    RecordingHandler Handler{Clock};
};

// Three icons give four landings: the closing step reports a landing of its own right before the
// end, which is why the last two events share one time.
TEST(FlightsTest, ThreeOfFiveStarsFlyATenthOfASecondApart) {
    FlightsWorld world;
    world.Launcher->Launch(AnimationName::Stars, &world.Source->GetRectTransform(), 3.0f);
    EXPECT_TRUE(world.Launcher->IsAnimating());

    // Stars set off at about 0, 0.1 and 0.2 seconds, so looks at 0.05, 0.15 and 0.25 fall midway
    // between two starts and do not hang on a single frame.
    world.Run(0.05f);
    EXPECT_EQ(world.FlyingIcons(), 1);
    world.Run(0.1f);
    EXPECT_EQ(world.FlyingIcons(), 2);
    world.Run(0.1f);
    EXPECT_EQ(world.FlyingIcons(), 3);
    world.Run(1.5f);

    EXPECT_EQ(world.MostFlying, 3);
    EXPECT_EQ(world.Events(),
              (std::vector<std::string>{"started", "landed", "landed", "landed", "landed", "finished"}));
    const auto& events = world.Handler.Events;
    // Each star is about a second in the air, so the landings repeat the gaps of the starts.
    EXPECT_NEAR(events[1].At, 1.0f, 0.05f);
    EXPECT_NEAR(events[2].At, 1.1f, 0.05f);
    EXPECT_NEAR(events[3].At, 1.2f, 0.05f);
    EXPECT_NEAR(events[4].At, events[5].At, 0.001f);
    EXPECT_FALSE(world.Launcher->IsAnimating());
    // The count is back at zero as soon as the flight ends, but its object is expected to be gone
    // only after one more tick.
    world.Tick();
    EXPECT_EQ(world.Flight(), nullptr);
}

TEST(FlightsTest, EveryCoinFliesWhateverTheIntensity) {
    FlightsWorld world;
    world.Launcher->Launch(AnimationName::Coins, &world.Source->GetRectTransform(), 7.0f);
    world.Run(2.0f);
    // Reaching the full number means that at some frame all the coins were in the air together.
    EXPECT_EQ(world.MostFlying, static_cast<int>(RewardAnimationTemplates::CoinIcons));
    const std::vector<std::string> events = world.Events();
    // The one added is the closing step's landing, not another coin.
    EXPECT_EQ(std::count(events.begin(), events.end(), "landed"),
              static_cast<long>(RewardAnimationTemplates::CoinIcons) + 1);
}

TEST(FlightsTest, AnIconEndsOnTheCounterAndTheCounterBumps) {
    FlightsWorld world;
    world.Launcher->Launch(AnimationName::Coins, &world.Source->GetRectTransform(), 1.0f);
    engine::GameObject* icon = world.Flight()->Find("Icon1");
    auto* reaction = world.Find("Canvas/MainView/Coins/Icon")->GetComponent<TicketReaction>();
    ASSERT_NE(reaction, nullptr);
    const engine::Vector2 counter =
        world.Find("Canvas/MainView/Coins/Icon")->GetRectTransform().GetWorldPosition();
    // Reads the icon afresh on each call but measures to a position taken once, which works
    // because the counter does not move in this test.
    const auto distance = [&] {
        const engine::Vector2 at = icon->GetRectTransform().GetWorldPosition();
        return std::hypot(at.X - counter.X, at.Y - counter.Y);
    };
    // One frame passes first, so that the distance compared against is that of an icon already on
    // its way.
    world.Step();
    const float first = distance();
    float last = first;
    // Stops short of the landing at about one second. The 0.05 run further down carries the clock
    // past it, so the bump has to begin between the two checks.
    while (world.Clock < 0.97f) {
        world.Step();
        last = distance();
    }
    // The last visible frame is a frame's travel from the counter at the end of an in-sine.
    EXPECT_LT(last, first * 0.05f);
    EXPECT_FALSE(reaction->IsPlaying());
    world.Run(0.05f);
    EXPECT_TRUE(reaction->IsPlaying());
    world.Run(1.0f);
    EXPECT_FALSE(reaction->IsPlaying());
    // The scale has to come back to 1 also for later flights, since their finish point copies the
    // target's scale when they start.
    EXPECT_NEAR(world.Find("Canvas/MainView/Coins/Icon")->GetRectTransform().GetLocalScale().X, 1.0f, 0.001f);
}

TEST(FlightsTest, AFlightFollowsItsSourceAsTheScreenMoves) {
    FlightsWorld world;
    world.Launcher->Launch(AnimationName::Coins, &world.Source->GetRectTransform(), 1.0f);
    world.Run(0.02f);
    engine::GameObject* startPoint = world.Flight()->Find("StartPoint");
    const float before = startPoint->GetRectTransform().GetWorldPosition().X;
    // From 195 to 95 is 100 to the left. One frame is enough, as the flight puts its start point
    // on the source again in every update.
    world.Source->GetRectTransform().SetAnchoredPosition({95.0f, 300.0f});
    world.Step();
    EXPECT_NEAR(startPoint->GetRectTransform().GetWorldPosition().X, before - 100.0f, 0.5f);
}

TEST(FlightsTest, ALayerSetWhileFlightsRunStartsTheCountAgain) {
    FlightsWorld world;
    world.Launcher->Launch(AnimationName::Coins, &world.Source->GetRectTransform(), 1.0f);
    world.Launcher->Launch(AnimationName::Stars, &world.Source->GetRectTransform(), 2.0f);
    ASSERT_TRUE(world.Launcher->IsAnimating());
    // This is the layer already in use: setting it again is enough to restart the count, even
    // though both flights go on.
    world.Launcher->SetParent(world.Find("Canvas/AnimationLayer"));
    EXPECT_FALSE(world.Launcher->IsAnimating());
    // The flights already out end without pulling the count below zero.
    world.Run(2.0f);
    // Had the two old flights still counted, their ends would have brought the count from 0 to -2
    // and this launch only to -1, and IsAnimating would say false.
    world.Launcher->Launch(AnimationName::Coins, &world.Source->GetRectTransform(), 1.0f);
    EXPECT_TRUE(world.Launcher->IsAnimating());
}

TEST(FlightsTest, NothingFliesWithoutALayerOrATarget) {
    FlightsWorld world;
    // The layer is there, but no target is registered for tickets.
    world.Launcher->Launch(AnimationName::Tickets, &world.Source->GetRectTransform(), 3.0f);
    EXPECT_EQ(world.Flight(), nullptr);
    // Coins do have a target, so from here on the missing layer alone stops the flight.
    world.Launcher->SetParent(nullptr);
    world.Launcher->Launch(AnimationName::Coins, &world.Source->GetRectTransform(), 1.0f);
    EXPECT_EQ(world.Flight(), nullptr);
    EXPECT_FALSE(world.Launcher->IsAnimating());
    // A launch that cannot fly stays silent: handlers hear neither a start nor an end.
    EXPECT_TRUE(world.Events().empty());
}

TEST(FlightsTest, TheStarsCounterHoldsItsNumberUntilTheFirstStarLands) {
    FlightsWorld world;
    // Read after the scene is up, because refreshes made while it was being built are in the
    // number too.
    const int before = world.StarsCounter->Refreshes;
    auto* block =
        world.Find("Canvas/MainView/Stars")->GetComponent<RewardAnimationStarsUpdateBlockBehaviour>();
    ASSERT_NE(block, nullptr);

    // Two grants before the first landing hold the counter once.
    world.Stars->Post("SpecialBonus", 2);
    world.Stars->Post("", 1);
    // An unblocked counter would refresh on this post.
    world.Dispatcher->Post();
    EXPECT_TRUE(block->IsPaused());
    EXPECT_EQ(world.StarsCounter->Refreshes, before);

    world.Launcher->Launch(AnimationName::Stars, &world.Source->GetRectTransform(), 2.0f);
    // 0.98 is just before the first landing at about 1.0, and the next 0.05 goes just past it,
    // still ahead of the second star at about 1.1.
    world.Run(0.98f);
    EXPECT_EQ(world.StarsCounter->Refreshes, before);
    world.Run(0.05f);
    // The refresh held back is made up for once. The first landing frees the counter fully,
    // although there were two grants and another star is still flying.
    EXPECT_EQ(world.StarsCounter->Refreshes, before + 1);
    EXPECT_FALSE(block->IsPaused());
}

TEST(FlightsTest, GrantsTheSettingsIgnoreLeaveTheCounterFree) {
    FlightsWorld world;
    const int before = world.StarsCounter->Refreshes;
    // Same steps as for a held grant, but the ignored action lets the post through at once.
    world.Stars->Post("MissedStar", 1);
    world.Dispatcher->Post();
    EXPECT_EQ(world.StarsCounter->Refreshes, before + 1);
}

// Launched is the launcher's answer, Flies is whether an object appears. They are kept apart
// because a flight can be asked for and still find no target. Label becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct LaunchCase {
    const char* Label;
    // A factory and not a reward, so that the object is built while its test runs and not while
    // the suite is being registered.
    std::function<RewardPtr()> Reward;
    bool Launched;
    bool Flies;
};

class RewardFlightTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(RewardFlightTest, ItReportsWhetherAFlightWasAskedFor) {
    FlightsWorld world;
    const auto launcher = world.Container.Resolve<RewardAnimationLauncher>();
    EXPECT_EQ(launcher->Launch(GetParam().Reward(), &world.Source->GetRectTransform()), GetParam().Launched);
    // Checked without a tick in between: the flight's object has to exist as soon as the launch
    // returns.
    EXPECT_EQ(world.Flight() != nullptr, GetParam().Flies);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardFlightTest,
    ::testing::Values(
        LaunchCase{"coins", [] { return std::make_shared<CoinsReward>(BigNumber(5)); }, true, true},
        LaunchCase{"starsTheDialogIgnores", [] { return std::make_shared<StarsReward>(2, "SpecialBonus"); },
                   true, true},
        LaunchCase{"starsTheDialogShows", [] { return std::make_shared<StarsReward>(2, ""); }, false, false},
        LaunchCase{"anItemsStar", [] { return std::make_shared<StarsReward>(1, "Job1.1"); }, false, false},
        // Asked for, though the main view has no tickets counter to fly to.
        LaunchCase{"tickets", [] { return std::make_shared<TicketsReward>(3); }, true, false},
        LaunchCase{"coinsAndABooster",
                   [] {
                       // The bundle is spelled out because make_shared cannot forward a bare
                       // braced list. One part that flies, here the coins, is enough for the whole
                       // bundle to answer true.
                       return std::make_shared<BundleReward>(BundleReward{
                           std::make_shared<CoinsReward>(BigNumber(5)),
                           std::make_shared<BoosterReward>("Income", ProjectUtils::Duration::Hours(1))});
                   },
                   true, true},
        LaunchCase{"aBoosterAndAnItem",
                   [] {
                       // Neither part has a flight, so the bundle answers false.
                       return std::make_shared<BundleReward>(BundleReward{
                           std::make_shared<BoosterReward>("Income", ProjectUtils::Duration::Hours(1)),
                           std::make_shared<ItemReward>("Food2")});
                   },
                   false, false}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.Label); });

TEST(FlightsTest, ALaunchComponentPlaysItsFlightOnlyForATrueResult) {
    FlightsWorld world;
    auto* launch = world.Source->AddComponent<RewardAnimationLaunchBehaviour>();
    launch->Init(world.Launcher);
    launch->m_Source = &world.Source->GetRectTransform();
    // False is tried first, while the layer is still empty; after a real flight the null check
    // would prove nothing.
    launch->PlayIf(false);
    EXPECT_EQ(world.Flight(), nullptr);
    launch->PlayIf(true);
    EXPECT_NE(world.Flight(), nullptr);
}

TEST(FlightsTest, ATicketsCounterHoldsOnlyForTheSlotMachinesTicketsUntilOneLands) {
    FlightsWorld world;
    auto tickets = std::make_shared<Tickets::TicketsDispatcher>();
    // The main view has no tickets counter, so the coins counter plays that part, with its own
    // observer and block added to it.
    engine::GameObject* counterObject = world.Find("Canvas/MainView/Coins");
    auto* counter = counterObject->AddComponent<CountingCounter>();
    counter->Observed = world.Dispatcher.get();
    auto* block = counterObject->AddComponent<RewardAnimationTicketsUpdateBlockBehaviour>();
    block->m_Observer = counter;
    block->Init(world.Launcher, tickets);
    // Without this target the launch below would draw nothing, and no landing would come to free
    // the counter.
    world.Launcher->SetTarget(AnimationName::SlotsTickets,
                              &world.Find("Canvas/MainView/Coins/Icon")->GetRectTransform());
    // The new components get a frame before the starting number is read, so a refresh made on
    // their start is not counted as a result.
    world.Tick();
    const int before = counter->Refreshes;

    tickets->OnActivate("RewardedVideo", 1);
    world.Dispatcher->Post();
    EXPECT_EQ(counter->Refreshes, before + 1) << "only the slot machine's tickets are held";

    tickets->OnActivate("Slots", 3);
    world.Dispatcher->Post();
    EXPECT_TRUE(block->IsPaused());
    EXPECT_EQ(counter->Refreshes, before + 1);
    world.Launcher->Launch(AnimationName::SlotsTickets, &world.Source->GetRectTransform(), 3.0f);
    // Long enough for the first ticket to land, which is what ends the hold.
    world.Run(1.05f);
    EXPECT_FALSE(block->IsPaused());
    // Two in all: one for the video's ticket that was never held, and one made up for when the
    // slot machine's tickets were let go.
    EXPECT_EQ(counter->Refreshes, before + 2);
}

// The monthly income's coins, on the main view's refreshes.
class IncomeFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace std::chrono;
        // The calendar stands at the last day of January, so the first NextDay gives 1 February
        // and the second 2 February.
        Calendar->Set(year{2026} / 1 / 1, year{2026} / 1 / 31);
        Balance->Set(ProjectUtils::BigNumber(100));
        Income = World.Source->AddComponent<RewardAnimationIncomeLauncherBehaviour>();
        Income->m_Source = &World.Source->GetRectTransform();
        Income->Init(World.Launcher, Calendar, std::shared_ptr<GameCore::IBalance>(Balance), World.Dispatcher);
        // This frame brings the first refresh, in which the component remembers 31 January and a
        // balance of 100 to compare with later.
        World.Tick();
    }
    // Date and balance both change before the single post. A refresh between them would already
    // remember the new date, and the next one would see no change of day.
    bool NextDayFlies(double coinsChange) {
        Calendar->NextDay();
        if (coinsChange > 0) {
            Balance->Add(ProjectUtils::BigNumber(coinsChange));
        } else if (coinsChange < 0) {
            Balance->Spend(ProjectUtils::BigNumber(-coinsChange));
        }
        World.Dispatcher->Post();
        const bool flies = World.Flight() != nullptr;
        // Lets the flight end, so that the next day starts with an empty layer and Flight() cannot
        // find an old one.
        World.Run(2.0f);
        return flies;
    }

    FlightsWorld World;
    std::shared_ptr<GameCore::Calendar> Calendar = std::make_shared<GameCore::Calendar>();
    std::shared_ptr<GameCore::Balance> Balance = std::make_shared<GameCore::Balance>();
    RewardAnimationIncomeLauncherBehaviour* Income = nullptr;
};

TEST_F(IncomeFlightTest, ANewMonthThatBringsCoinsSendsThemFlying) {
    EXPECT_EQ(World.Flight(), nullptr) << "the first refresh only remembers";
    // From 100 to 150 on 1 February: new date, start of a month and more coins.
    EXPECT_TRUE(NextDayFlies(50.0));
    // From 150 to 200 on 2 February, where only the start of a month is lacking.
    EXPECT_FALSE(NextDayFlies(50.0)) << "not the first day of a month";
}

TEST_F(IncomeFlightTest, AMonthThatCostsCoinsFliesNothing) {
    // It is 1 February again, but 80 is less than the 100 remembered.
    EXPECT_FALSE(NextDayFlies(-20.0));
}

TEST_F(IncomeFlightTest, ARefreshWithoutANewDayFliesNothing) {
    // Neither the date nor the balance has moved since the refresh in SetUp.
    World.Dispatcher->Post();
    EXPECT_EQ(World.Flight(), nullptr);
}

}  // namespace
}  // namespace RewardSystem
