/*
 * Runs the guaranteed-win offer inside a whole SlotsWorld: activations use charges and queue
 * outcomes, spins take the outcomes, and the lock, the saved record and the view nodes follow from
 * both. The fixture moves the world's clock by hand, so the thirty-minute lock passes without
 * waiting, and it reads queue and charges from the container that the activators come from. The
 * last two tests need no world and build one decorator each around small fakes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "frame/save/SaveChecks.h"
#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/SlotsVideoLocations.h"
#include "minigames/slots/guarantee/GuaranteeWinningActivatorDialogPresentingDecorator.h"
#include "minigames/slots/guarantee/GuaranteeWinningBetLimitsDecorator.h"
#include "minigames/slots/guarantee/GuaranteeWinningCharges.h"
#include "minigames/slots/guarantee/GuaranteeWinningManager.h"
#include "minigames/slots/guarantee/GuaranteeWinningStateBehaviour.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/guarantee/IGuaranteeWinningActivator.h"
#include "minigames/slots/guarantee/IGuaranteeWinningLocker.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/testing/RecordingSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using Testing::RecordingSlotsHandler;
using Testing::SlotsWorld;

// Each block of three holds exactly one win.
bool OneWinInEachThree(const std::vector<bool>& steps) {
    // A list that is not made of whole blocks fails here, which also keeps i + 2 inside the vector
    // below. An empty list passes.
    if (steps.size() % 3 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < steps.size(); i += 3) {
        // The bools add up as integers: win, loss, loss gives 1, while two wins give 2 and fail.
        if (steps[i] + steps[i + 1] + steps[i + 2] != 1) {
            return false;
        }
    }
    return true;
}

// Gives each test a fresh world, with shortcuts for the free and the paid activation and for the
// values most checks read.
class GuaranteeWinningTest : public testing::Test {
protected:
    // With the clock available an activation can store its time; tests about a missing clock
    // switch it off themselves.
    GuaranteeWinningTest() { World.Clock->SetAvailable(true); }

    void Activate() { World.Get<IGuaranteeWinningActivator>()->Activate(); }
    // The offer bought with a video (or its two tickets).
    void ActivatePaid() {
        // The paid activator is found by its list of locations among all registered ones, so the
        // container's own wiring is tested too. If none matched, nothing would be activated and
        // the counts in the calling test would fail.
        for (const auto& activator : World.Container.ResolveAll<Ads::IRewardedVideoRewardActivator>()) {
            if (activator->Locations() ==
                std::vector<Ads::RewardedVideoLocation>{Ads::SlotsVideoLocations::SlotsGuaranteeWinning}) {
                activator->Activate(Ads::SlotsVideoLocations::SlotsGuaranteeWinning, {}, true);
            }
        }
    }
    std::size_t Queued() { return Steps->Count(); }
    bool IsLocked() { return World.Get<IGuaranteeWinningLocker>()->IsLocked(); }

    // Must stay above Steps and Charges: members are initialised in the order of declaration, and
    // both are fetched from World.
    SlotsWorld World{8};
    std::shared_ptr<GuaranteeWinningSteps> Steps = World.Get<GuaranteeWinningSteps>();
    std::shared_ptr<GuaranteeWinningCharges> Charges = World.Get<GuaranteeWinningCharges>();
};

TEST_F(GuaranteeWinningTest, ThreeChargesThenALockOfThirtyMinutesAfterTheLast) {
    struct Step {
        const char* What;
        int Minutes;
        std::size_t Queued;
        std::uint32_t Charges;
        bool Locked;
    };
    // Minutes is the advance before each activation, so the rows fall at minutes 0, 1, 2, 12 and
    // 31. The third one, at minute 2, starts the lock, which therefore ends at minute 32.
    const Step steps[] = {
        {"first", 0, 3, 2, false},
        {"second", 1, 6, 1, false},
        {"third", 1, 9, 0, true},
        {"a fourth is refused", 10, 9, 0, true},
        {"still refused a minute before the end", 19, 9, 0, true},
    };
    for (const Step& step : steps) {
        World.Clock->Advance(std::chrono::minutes(step.Minutes));
        // Activate is called in the refused rows too; there the queue must stay at 9 and the
        // charges at 0.
        Activate();
        EXPECT_EQ(Queued(), step.Queued) << step.What;
        EXPECT_EQ(Charges->Count(), step.Charges) << step.What;
        EXPECT_EQ(IsLocked(), step.Locked) << step.What;
    }
    EXPECT_TRUE(OneWinInEachThree(Steps->GetSteps()));
    // Thirty minutes after the third: no longer locked with none left, and the next one restores
    // the three and uses one.
    World.Clock->Advance(std::chrono::minutes(1));
    // Now at minute 32, exactly thirty after the third activation: the lock has ended at the full
    // duration, not a moment later.
    EXPECT_FALSE(IsLocked());
    // The end of the lock does not refill the charges by itself; that waits for the next
    // activation.
    EXPECT_EQ(Charges->Count(), 0u);
    Activate();
    // The nine earlier spins were never used, so one more block of three makes twelve.
    EXPECT_EQ(Queued(), 12u);
    EXPECT_EQ(Charges->Count(), 2u);
}

TEST_F(GuaranteeWinningTest, WithTheVipPassTheOfferIsNeverLockedAndUsesNoCharge) {
    World.Boosters->Active.insert("VipSlots");
    // Five activations are more than the three charges; with the usual lock the queue would have
    // stopped at 9 instead of 5 times 3.
    for (int i = 0; i < 5; ++i) {
        Activate();
    }
    EXPECT_EQ(Queued(), 15u);
    EXPECT_EQ(Charges->Count(), 3u);
    EXPECT_EQ(World.Get<IGuaranteeWinningLocker>()->GetTimeRemains(), platform::TimeSpan::zero());
    EXPECT_TRUE(World.Get<IGuaranteeWinningVipPassIndicator>()->IsVisible());
    // The indicator follows the active boosters, so it turns off as soon as the pass is gone.
    World.Boosters->Active.clear();
    EXPECT_FALSE(World.Get<IGuaranteeWinningVipPassIndicator>()->IsVisible());
}

TEST_F(GuaranteeWinningTest, AGoalRewardQueuesFifteenSpinsEvenWhileTheOfferIsLocked) {
    for (int i = 0; i < 3; ++i) {
        Activate();
    }
    ASSERT_TRUE(IsLocked());
    // Drops the nine spins of the three activations, so that the count below comes from the reward
    // alone.
    Steps->SetSteps({});
    // The manager adds the steps without asking the lock. Fifteen steps make five complete blocks,
    // hence five wins.
    World.Get<GuaranteeWinningManager>()->Add(15);
    EXPECT_EQ(Queued(), 15u);
    EXPECT_TRUE(OneWinInEachThree(Steps->GetSteps()));
    EXPECT_EQ(Charges->Count(), 0u);
}

TEST_F(GuaranteeWinningTest, AnActivationPaidForWhileLockedStillQueuesItsSpins) {
    for (int i = 0; i < 3; ++i) {
        Activate();
    }
    ASSERT_TRUE(IsLocked());
    ActivatePaid();
    EXPECT_EQ(Queued(), 12u) << "the player paid with a video or two tickets";
    // The count stops at 0 when a paid activation finds no charge left; being unsigned, it must
    // not be lowered further.
    EXPECT_EQ(Charges->Count(), 0u);
    EXPECT_TRUE(IsLocked());
    // The lock ran out: the paid road restores the charges and uses one, as the button does.
    World.Clock->Advance(std::chrono::minutes(30));
    ActivatePaid();
    // Twelve spins and a new block of three make fifteen, and three restored charges less one
    // leave two.
    EXPECT_EQ(Queued(), 15u);
    EXPECT_EQ(Charges->Count(), 2u);
}

TEST_F(GuaranteeWinningTest, TheQueuedStepsDecideTheNextSpins) {
    RecordingSlotsHandler heard;
    // The handler is passed by address, so it has to live through all spins of the test.
    World.Get<SlotsDispatcher>()->AddHandler(&heard);
    // Wins and losses alternate, so the check below proves the order of the steps and not just the
    // number of wins.
    Steps->SetSteps({false, true, false, true});
    for (int i = 0; i < 4; ++i) {
        World.Spin();
    }
    EXPECT_EQ(heard.Winning, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(Steps->HasSteps());
    // A guaranteed win is small: x3 or x5.
    for (const std::size_t win : {1u, 3u}) {
        // Indexes 1 and 3 are the spins whose queued step was true.
        EXPECT_TRUE(heard.Outcomes[win] == "x3" || heard.Outcomes[win] == "x5") << heard.Outcomes[win];
    }
}

TEST_F(GuaranteeWinningTest, AnOfferUsedUpWithoutAClockStaysLockedUntilTheClockSyncsAndThirtyMinutesPass) {
    SaveSystem::Json save = SaveSystem::Json::object();
    // No charges and a time of 0 describe an offer used up at an unknown moment. The two queued
    // steps show that spins already bought still play out while the offer is locked.
    save["Slots"] = {{"Steps", {false, true}}, {"ChargesCount", 0}, {"LastActivationTimeStamp", 0}};
    World.Load(save);
    World.Clock->SetAvailable(false);
    EXPECT_TRUE(IsLocked());
    RecordingSlotsHandler heard;
    World.Get<SlotsDispatcher>()->AddHandler(&heard);
    World.Spin();
    World.Spin();
    EXPECT_EQ(heard.Winning, (std::vector<bool>{false, true}));

    World.Clock->SetAvailable(true);
    // Two hours are far more than the lock lasts, yet they do not count, because no start time is
    // stored to measure them from.
    World.Clock->Advance(std::chrono::hours(2));
    EXPECT_TRUE(IsLocked()) << "no time known: the lock waits for the clock's sync";
    const auto handlers = World.Container.ResolveAll<TimeUtils::IServerTimeHandler>();
    // Exactly one handler is expected, so calling the front one below is the whole reaction to a
    // clock sync.
    ASSERT_EQ(handlers.size(), 1u);
    // The sync supplies the missing start time, and the thirty minutes begin here.
    handlers.front()->OnSynced(World.Clock->GetCurrentTimeStamp());
    EXPECT_TRUE(IsLocked()) << "the thirty minutes run from the sync";
    World.Clock->Advance(std::chrono::minutes(29));
    EXPECT_TRUE(IsLocked());
    World.Clock->Advance(std::chrono::minutes(1));
    EXPECT_FALSE(IsLocked());
    // A second sync must not move the start time, or each sync would lock the offer for another
    // thirty minutes.
    handlers.front()->OnSynced(World.Clock->GetCurrentTimeStamp());
    EXPECT_FALSE(IsLocked()) << "a time known is kept";
}

TEST_F(GuaranteeWinningTest, AnActivationWithoutTheClockUsesAChargeAndStoresNoTime) {
    World.Clock->SetAvailable(false);
    Activate();
    Activate();
    Activate();
    EXPECT_EQ(Charges->Count(), 0u);
    // The charges go down even though there is no time to store with them.
    EXPECT_FALSE(Charges->LastActivationTime());
    EXPECT_TRUE(IsLocked()) << "not restored without a clock";
    // The missing time is saved as 0, the same form of record that the test above loads.
    EXPECT_EQ(World.Save().at("Slots").at("LastActivationTimeStamp"), 0);
}

TEST_F(GuaranteeWinningTest, TheRecordKeepsQueueChargesAndTimeAndANewLifeGivesAFullOffer) {
    Activate();
    const SaveSystem::Json save = World.Save();
    const SaveSystem::Json& record = save.at("Slots");
    EXPECT_EQ(record.at("Steps").size(), 3u);
    EXPECT_EQ(record.at("ChargesCount"), 2);
    EXPECT_EQ(record.at("LastActivationTimeStamp"), World.Clock->GetCurrentTimeStamp());
    SlotsWorld loaded(9);
    loaded.Load(save);
    // A second world loads the record and must write the same one again, which checks reading and
    // writing as a pair, the order of the steps included.
    EXPECT_EQ(loaded.Save().at("Slots"), record);

    SaveSystem::RestartSettings hardMode;
    hardMode.HardMode = true;
    World.Restart(hardMode);
    // Comparing the dumped text also fixes the names and the order of the fields.
    EXPECT_EQ(World.Save().at("Slots").dump(),
              R"({"Steps":[],"ChargesCount":3,"LastActivationTimeStamp":0})");
}

TEST_F(GuaranteeWinningTest, ARecordBeyondTheOffersRulesLoadsHeldToThem) {
    // The charge count is the largest value its 32-bit field can hold, so it can be read and is
    // then cut to the maximum of 3. The time is the largest 64-bit value and is held to
    // LatestTimeStamp before it becomes a clock time.
    World.Load({{"Slots",
                 {{"Steps", SaveSystem::Json::array()},
                  {"ChargesCount", 4'294'967'295u},
                  {"LastActivationTimeStamp", std::numeric_limits<std::int64_t>::max()}}}});
    const SaveSystem::Json record = World.Save().at("Slots");
    EXPECT_EQ(record.at("ChargesCount"), 3) << "no more charges than the offer gives";
    EXPECT_EQ(record.at("LastActivationTimeStamp"), SaveSystem::LatestTimeStamp);
    // The corrected record must leave a working offer: three activations use it up and lock it.
    for (int i = 0; i < 3; ++i) {
        Activate();
    }
    EXPECT_TRUE(IsLocked());
}

TEST_F(GuaranteeWinningTest, TheOffersStateShowsTheNodesOfQueuedLockedOrReady) {
    World.Engine->GetTemplates().Register("Offer", [](engine::GameObject& root) {
        auto* state = root.AddComponent<GuaranteeWinningStateBehaviour>();
        using State = GuaranteeWinningStateBehaviour::State;
        // The child names are the ones the lambda below searches for.
        state->Nodes = {{State::Ready, root.CreateChild("Buy")},
                        {State::Active, root.CreateChild("Queued")},
                        {State::Restore, root.CreateChild("Timer")}};
    });
    engine::GameObject* offer =
        World.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create("Offer", World.Screen);
    // Joins the names of all active nodes, so two states shown at once would give a text such as
    // BuyTimer and fail the comparison.
    const auto shown = [offer] {
        std::string names;
        for (const char* name : {"Buy", "Queued", "Timer"}) {
            if (offer->Find(name)->IsActiveSelf()) {
                names += name;
            }
        }
        return names;
    };
    World.Tick();
    EXPECT_EQ(shown(), "Buy");
    Activate();
    // The behaviour compares its state in Update, so a change becomes visible only with a tick.
    World.Tick();
    EXPECT_EQ(shown(), "Queued");
    Activate();
    Activate();
    // The queue has to be emptied first: queued spins come before the lock, and with nine of them
    // the node would still be Queued.
    Steps->SetSteps({});
    World.Tick();
    EXPECT_EQ(shown(), "Timer") << "nothing to pay for while the lock runs";
    World.Clock->Advance(std::chrono::minutes(30));
    World.Tick();
    EXPECT_EQ(shown(), "Buy");
}

TEST(GuaranteeWinningPartsTest, TheDialogDecoratorOpensItsDialogWhenAnActivationLocksTheOffer) {
    // The lock is a plain flag here and ReportActivation does nothing, so the inner activation
    // cannot change it and the test alone decides when the offer is locked.
    class Locker final : public IGuaranteeWinningLocker {
    public:
        bool IsLocked() const override { return Locked; }
        void ReportActivation() override {}
        platform::TimeSpan GetTimeRemains() const override { return {}; }
        bool Locked = false;
    };
    class Counting final : public IGuaranteeWinningActivator {
    public:
        void Activate() override { ++Count; }
        int Count = 0;
    };
    class Dialogs final : public GameView::IDialogManager {
    public:
        void Open(const std::string& name) override { Opened.push_back(name); }
        std::vector<std::string> Opened;
    };
    auto locker = std::make_shared<Locker>();
    auto inner = std::make_shared<Counting>();
    auto dialogs = std::make_shared<Dialogs>();
    GuaranteeWinningActivatorDialogPresentingDecorator decorator(dialogs, "GuaranteeLocked", locker, inner);
    decorator.Activate();
    EXPECT_TRUE(dialogs->Opened.empty());
    locker->Locked = true;
    decorator.Activate();
    // The inner activator runs both times; the lock adds the dialog and does not replace the
    // activation.
    EXPECT_EQ(inner->Count, 2);
    EXPECT_EQ(dialogs->Opened, std::vector<std::string>{"GuaranteeLocked"});
}

TEST(GuaranteeWinningPartsTest, TheBetLimitsDecoratorAnswersFromTheActiveLimitsWhileSpinsAreQueued) {
    // The maximum is ten times the value and the other answers are the value itself, so each
    // answer tells which of the two instances gave it.
    class Fixed final : public SlotsView::Bet::ILimits {
    public:
        explicit Fixed(double value) : m_Value(value) {}
        ProjectUtils::BigNumber StartValue() const override { return m_Value; }
        ProjectUtils::BigNumber MaxValue() const override { return m_Value * 10.0; }
        ProjectUtils::BigNumber MinValue() const override { return m_Value; }
        ProjectUtils::BigNumber Step() const override { return m_Value; }

    private:
        ProjectUtils::BigNumber m_Value;
    };
    auto steps = std::make_shared<GuaranteeWinningSteps>();
    // With nothing queued the first limits answer, 100 times 10; with a step queued the second
    // ones do, 7 times 10.
    GuaranteeWinningBetLimitsDecorator limits(steps, std::make_shared<Fixed>(100),
                                              std::make_shared<Fixed>(7));
    EXPECT_EQ(limits.MaxValue(), ProjectUtils::BigNumber(1000));
    // The decorator shares this queue, so one added step changes its answers without building it
    // again.
    steps->SetSteps({true});
    EXPECT_EQ(limits.MaxValue(), ProjectUtils::BigNumber(70));
    EXPECT_EQ(limits.Step(), ProjectUtils::BigNumber(7));
}

}  // namespace
}  // namespace SlotsIntegration
