/*
 * Drives the slot machine's reward flights from a win to the last callback. A win goes through the
 * shared dispatcher to the trigger on the machine, which asks the launcher for a flight; the
 * launcher puts it under the layer and tells the recording handler. The tests read the handler's
 * journal and the layer's living children, and move time only by ticking the world. The fixture
 * has to give the trigger its dispatcher before the machine is switched on, since that is when it
 * subscribes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "frame/objects/IInjectable.h"
#include "minigames/slots/flights/SlotGiveRevardAnimation.h"
#include "minigames/slots/flights/SlotsFlightTemplates.h"
#include "minigames/slots/flights/SlotsPlayRewardAnimationBehaviour.h"
#include "minigames/slots/model/Reward.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/IAnimationHandler.h"
#include "shell/testing/ScreenWorld.h"

namespace SlotsView {
namespace {

using RewardSystem::AnimationName;

// Writes each callback as one line of text in the order of the calls, so a single comparison
// checks both which events came and in what order.
class RecordingFlights final : public RewardSystem::IAnimationHandler {
public:
    void OnAnimationStarted(AnimationName name) override { Journal.push_back("start " + Name(name)); }
    void OnItemAnimationFinished(AnimationName name) override { Journal.push_back("item " + Name(name)); }
    void OnAnimationFinished(AnimationName name) override { Journal.push_back("end " + Name(name)); }

    static std::string Name(AnimationName name) {
        switch (name) {
            case AnimationName::SlotsCoins:
                return "coins";
            case AnimationName::SlotsStars:
                return "stars";
            case AnimationName::SlotsTickets:
                return "tickets";
            // A flight of another kind still leaves a line in the journal, so it makes a
            // comparison fail instead of passing unseen.
            default:
                return "other";
        }
    }

    std::vector<std::string> Journal;
};

// The slot machine's trigger over the launcher, with the flights' own templates, a layer for them,
// the machine they start from and the three counters they land on.
class SlotsFlightsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The container and the trigger share this one instance, so a win sent by the fixture
        // reaches the trigger.
        World.Container.Bind<SlotsIntegration::SlotsDispatcher>().FromInstance(Dispatcher);
        World.Container.Bind<RewardSystem::AnimationLauncher>().AsSingle();
        SlotsFlightTemplates::Register(World.Engine->GetTemplates());
        World.Engine->SetInjector(ProjectUtils::MakeComponentInjector(World.Container));
        Launcher = World.Container.Resolve<RewardSystem::AnimationLauncher>();
        Launcher->AddHandler(&Flights);

        engine::GameObject* canvas = World.Engine->GetScenes().GetActiveScene().CreateObject("Canvas");
        canvas->GetRectTransform().SetSizeDelta({390.0f, 844.0f});
        Machine = canvas->CreateChild("Machine");
        Machine->GetRectTransform().SetSizeDelta({300.0f, 200.0f});
        Trigger = Machine->AddComponent<SlotsPlayRewardAnimationBehaviour>();
        Trigger->Init(Dispatcher, Launcher);
        Trigger->m_AnimationSource = &Machine->GetRectTransform();
        // Switching off runs OnDisable, which takes the handler out, and switching on runs
        // OnEnable, which adds it now that Init has set the dispatcher.
        Machine->SetActive(false);
        Machine->SetActive(true);  // registers with the dispatcher
        Layer = canvas->CreateChild("AnimationLayer");
        Launcher->SetParent(Layer);
        // Targets are kept by animation name, so each of the three kinds gets a counter of its own
        // at a different x.
        for (const auto& [name, x] :
             {std::pair{AnimationName::SlotsCoins, -120.0f}, std::pair{AnimationName::SlotsTickets, 0.0f},
              std::pair{AnimationName::SlotsStars, 120.0f}}) {
            engine::GameObject* counter = canvas->CreateChild("Counter" + RecordingFlights::Name(name));
            counter->GetRectTransform().SetSizeDelta({40.0f, 40.0f});
            counter->GetRectTransform().SetAnchoredPosition({x, 380.0f});
            Launcher->SetTarget(name, &counter->GetRectTransform());
        }
    }
    // Takes back the injector built over World.Container while the world is still whole; its
    // members are destroyed only after this.
    void TearDown() override { World.Engine->SetInjector({}); }

    // Reports the spin as won even for a null reward, as the trigger decides by the reward alone.
    void Win(RewardPtr reward) { Dispatcher->OnReward(true, reward); }
    // A destroyed flight can still be listed among the layer's children, so only the living ones
    // are counted.
    std::vector<engine::GameObject*> Flying() const {
        std::vector<engine::GameObject*> flights;
        for (int i = 0; i < Layer->GetChildCount(); ++i) {
            if (!Layer->GetChild(i)->IsDestroyed()) {
                flights.push_back(Layer->GetChild(i));
            }
        }
        return flights;
    }

    GameView::Testing::ScreenWorld World;
    std::shared_ptr<SlotsIntegration::SlotsDispatcher> Dispatcher =
        std::make_shared<SlotsIntegration::SlotsDispatcher>();
    std::shared_ptr<RewardSystem::AnimationLauncher> Launcher;
    RecordingFlights Flights;
    // These three point at objects made in the scene by SetUp; the fixture does not own them.
    engine::GameObject* Machine = nullptr;
    engine::GameObject* Layer = nullptr;
    SlotsPlayRewardAnimationBehaviour* Trigger = nullptr;
};

// Started is the whole journal expected right after the win, and its size is also the number of
// flights expected under the layer.
struct LaunchCase {
    const char* Label;
    RewardPtr Reward;
    std::vector<std::string> Started;
    const char* Item;  // the one item that flies, if any
};

class SlotsFlightLaunchTest : public SlotsFlightsTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(SlotsFlightLaunchTest, EachWinLaunchesOneFlightOfItsKind) {
    Win(GetParam().Reward);
    // No tick comes before this check: the flight and its start event are made within the call
    // that reports the win.
    EXPECT_EQ(Flights.Journal, GetParam().Started);
    const auto flights = Flying();
    // Stops the test on a mismatch, because front() below needs a flight. The loss expects none
    // and has no item name, so it never gets there.
    ASSERT_EQ(flights.size(), GetParam().Started.size());
    if (GetParam().Item) {
        int items = 0;
        // Counts the direct children by name, since a lookup with Find could not tell one item
        // from five.
        for (int i = 0; i < flights.front()->GetChildCount(); ++i) {
            items += flights.front()->GetChild(i)->GetName() == GetParam().Item ? 1 : 0;
        }
        EXPECT_EQ(items, 1) << "one item, whatever the count";
    }
}

// Both coin rewards are expected to take the trigger's one coin branch, and the five tickets show
// that the count does not multiply the items.
INSTANTIATE_TEST_SUITE_P(
    Rewards, SlotsFlightLaunchTest,
    ::testing::Values(
        LaunchCase{"Coins",
                   std::make_shared<StandardCoinsReward>(ProjectUtils::BigNumber(500), 12),
                   {"start coins"},
                   nullptr},
        LaunchCase{
            "BigWin", std::make_shared<BigWinReward>(ProjectUtils::BigNumber(1e9)), {"start coins"}, nullptr},
        LaunchCase{"OneStar", std::make_shared<StarsReward>(1), {"start stars"}, "Star"},
        LaunchCase{"FiveTickets", std::make_shared<TicketsReward>(5), {"start tickets"}, "Ticket"},
        LaunchCase{"Loss", nullptr, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.Label); });

// Checks two separate stops. Without a source PlayAnimation returns early; then the source is put
// back, so that only the hidden machine, whose OnDisable has unsubscribed the trigger, can hold
// back the second win.
TEST_F(SlotsFlightsTest, NoFlightStartsWithoutASourceOrWhileTheMachineIsHidden) {
    Trigger->m_AnimationSource = nullptr;
    Win(std::make_shared<TicketsReward>(5));
    Trigger->m_AnimationSource = &Machine->GetRectTransform();
    Machine->SetActive(false);
    Win(std::make_shared<TicketsReward>(5));
    EXPECT_TRUE(Flights.Journal.empty());
    EXPECT_TRUE(Flying().empty());
}

TEST_F(SlotsFlightsTest, TheCoinBurstEndsOnceItsParticlesAreGone) {
    Win(std::make_shared<StandardCoinsReward>(ProjectUtils::BigNumber(500), 12));
    ASSERT_EQ(Flying().size(), 1u);
    auto* burst = Flying().front()->Find("Burst")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(burst->IsPlaying());
    // The particles are there before any tick, so the burst does not wait for a first frame.
    EXPECT_GT(burst->ParticleCount(), 0);
    // The burst is still running after 0.5 s and over by 1.5 s in total. Its journal has no item
    // line, only the start and the end.
    World.TickSeconds(0.5f);
    EXPECT_TRUE(Launcher->IsAnimating());
    World.TickSeconds(1.0f);
    EXPECT_FALSE(Launcher->IsAnimating());
    EXPECT_EQ(Flights.Journal, (std::vector<std::string>{"start coins", "end coins"}));
    // The end is told before the flight is gone from the layer, so one more tick passes before the
    // layer is checked.
    World.Tick();
    EXPECT_TRUE(Flying().empty()) << "the launcher takes the flight away";
}

// Follows one flight along its timeline, with the time adding up over the ticks: at the top of the
// rise after about 0.75 s, still flying at 1.25 s, in the counter by 1.55 s and ended by 1.85 s. A
// change to the durations in the animation moves these marks.
TEST_F(SlotsFlightsTest, ATicketPopsUpOverTheMachineThenDivesIntoItsCounterBehindADimmedScreen) {
    Win(std::make_shared<TicketsReward>(5));
    ASSERT_EQ(Flying().size(), 1u);
    engine::GameObject* flight = Flying().front();
    engine::GameObject* ticket = flight->Find("Ticket");
    auto* dim = flight->Find("Background")->GetComponent<engine::widgets::Image>();
    World.Tick();
    EXPECT_TRUE(ticket->IsActiveSelf());
    // The height is taken from the flight's own start point, so the check holds wherever the
    // machine stands.
    const float startY = flight->Find("StartPos")->GetRectTransform().GetAnchoredPosition().Y;
    World.TickSeconds(0.75f);
    EXPECT_NEAR(ticket->GetRectTransform().GetAnchoredPosition().Y,
                startY + SlotGiveRevardAnimation::RiseHeight, 3.0f);
    // Alpha runs to 255 here, so a dimming of 0.7 is about 178.5, give or take 3.
    EXPECT_NEAR(dim->GetColour().A, 0.7f * 255.0f, 3.0f) << "the screen dims";
    EXPECT_EQ(Flights.Journal, std::vector<std::string>{"start tickets"});

    World.TickSeconds(0.5f);
    EXPECT_EQ(Flights.Journal, std::vector<std::string>{"start tickets"}) << "still on its way";
    World.TickSeconds(0.3f);  // the pause and the dive are over
    EXPECT_EQ(Flights.Journal, (std::vector<std::string>{"start tickets", "item tickets"}));
    // The item is hidden on arrival but keeps its place, so its position can still be compared
    // with the target below.
    EXPECT_FALSE(ticket->IsActiveSelf()) << "it went into the counter";
    const engine::Vector2 target = flight->Find("TicketTarget")->GetRectTransform().GetAnchoredPosition();
    EXPECT_NEAR(ticket->GetRectTransform().GetAnchoredPosition().X, target.X, 1.0f);
    EXPECT_NEAR(ticket->GetRectTransform().GetAnchoredPosition().Y, target.Y, 1.0f);

    // The item's arrival and the end of the flight are two events, and the launcher counts as
    // animating until the second.
    World.TickSeconds(0.3f);
    EXPECT_EQ(Flights.Journal, (std::vector<std::string>{"start tickets", "item tickets", "end tickets"}));
    EXPECT_FALSE(Launcher->IsAnimating());
}

TEST_F(SlotsFlightsTest, AStarFlightKilledByHidingItsLayerTellsNoEnd) {
    Win(std::make_shared<StarsReward>(1));
    World.TickSeconds(0.5f);
    // Half a second in, the star is still on its way. The 3 s that follow would be more than
    // enough for a whole flight, so the missing end is not a matter of waiting too little.
    Layer->SetActive(false);
    World.TickSeconds(3.0f);
    EXPECT_EQ(Flights.Journal, std::vector<std::string>{"start stars"});
    EXPECT_TRUE(Launcher->IsAnimating()) << "until a new layer starts the count again";
    Layer->SetActive(true);
    // Giving the launcher a parent clears its count of running flights, even when it is the same
    // layer as before.
    Launcher->SetParent(Layer);
    EXPECT_FALSE(Launcher->IsAnimating());
}

}  // namespace
}  // namespace SlotsView
