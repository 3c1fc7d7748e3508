/*
 * Tests reward dispatch on two levels. The registry tests build a RewardConsumer by hand from
 * recording consumers and compare the journal they share. The other tests install the real
 * bindings into a RewardsLife, resolve the RewardConsumer, grant a reward and look at the journal
 * and the game objects. Consumers must be bound before that first resolve, since the registry is
 * built there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/model/BoosterNames.h"
#include "frame/game/GameStatus.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/consumers/RewardConsumerInstaller.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/model/WelfareReward.h"
#include "rewards/model/WinPosSpinsReward.h"
#include "rewards/testing/RewardsLife.h"

namespace RewardSystem {
namespace {

using ProjectUtils::BigNumber;
using ProjectUtils::Duration;
using Testing::Journal;

// Writes what it was given, with the kinds it names.
class RecordingConsumer final : public IRewardConsumer {
public:
    RecordingConsumer(std::string name, std::vector<std::string_view> kinds, std::shared_ptr<Journal> journal)
        : m_Name(std::move(name)), m_Kinds(std::move(kinds)), m_Journal(std::move(journal)) {}
    std::vector<std::string_view> GetRewardTypes() const override { return m_Kinds; }
    // The journal entry is the name, a space and the kind, so a shared journal shows both who ran
    // and in what order.
    void Consume(const IReward& reward) override {
        m_Journal->push_back(m_Name + " " + std::string(reward.Kind()));
        Last = &reward;
    }
    // Not owning: it is good for comparing addresses while the test keeps the reward alive.
    const IReward* Last = nullptr;

private:
    std::string m_Name;
    std::vector<std::string_view> m_Kinds;
    std::shared_ptr<Journal> m_Journal;
};

RewardPtr Coins(double value) {
    return std::make_shared<CoinsReward>(BigNumber(value));
}

TEST(RewardConsumerRegistryTest, ABundleIsGrantedPartByPartWithNestedBundlesFlattened) {
    auto journal = std::make_shared<Journal>();
    // Shares one journal with the other two, which makes the order between consumers visible.
    auto coins = std::make_shared<RecordingConsumer>("a", std::vector<std::string_view>{CoinsReward::KindTag},
                                                     journal);
    // Names stars before coins, yet runs second for coins: the order comes from the consumer list,
    // not from the order of the kinds.
    auto both = std::make_shared<RecordingConsumer>(
        "b", std::vector<std::string_view>{StarsReward::KindTag, CoinsReward::KindTag}, journal);
    auto tickets = std::make_shared<RecordingConsumer>(
        "c", std::vector<std::string_view>{TicketsReward::KindTag}, journal);
    RewardConsumer consumer({coins, both, tickets});

    // The inner bundle holds tickets and stars, and the empty reward at the end has no consumer
    // here.
    consumer.Consume(std::make_shared<BundleReward>(
        BundleReward{Coins(100),
                     std::make_shared<BundleReward>(
                         BundleReward{std::make_shared<TicketsReward>(5), std::make_shared<StarsReward>(1)}),
                     EmptyReward::Instance()}));

    // The coins reach a and then b, the nested tickets reach c, and the nested stars reach b.
    // Neither the bundles nor the empty reward leave an entry.
    EXPECT_EQ(*journal, (Journal{"a CoinsReward", "b CoinsReward", "c TicketsReward", "b StarsReward"}));
}

TEST(RewardConsumerRegistryTest, EveryConsumerOfAKindGetsTheSameObjectAndOtherKindsGetNothing) {
    auto journal = std::make_shared<Journal>();
    auto first =
        std::make_shared<RecordingConsumer>("a", std::vector<std::string_view>{ItemReward::KindTag}, journal);
    auto second =
        std::make_shared<RecordingConsumer>("b", std::vector<std::string_view>{ItemReward::KindTag}, journal);
    RewardConsumer consumer({first, second});
    // Held in a local so that the object outlives the grant and its address can be compared below.
    const RewardPtr item = std::make_shared<ItemReward>("Food2");

    consumer.Consume(item);
    // No consumer here names the welfare or the empty kind, so these two calls must add nothing to
    // the journal.
    consumer.Consume(std::make_shared<WelfareReward>());
    consumer.Consume(EmptyReward::Instance());

    EXPECT_EQ(*journal, (Journal{"a ItemReward", "b ItemReward"}));
    // Comparing addresses proves that the consumers were handed the reward itself and not a copy.
    EXPECT_EQ(first->Last, item.get());
    EXPECT_EQ(second->Last, item.get());
}

// What each kind does in the game, through the installer's consumers.
struct GrantCase {
    const char* Label;
    // A factory rather than a reward, so the object is made when the test runs and not when the
    // case table is set up.
    std::function<RewardPtr()> Reward;
    // The whole journal expected, in order; an empty one means that nothing may be written there.
    Journal Events;
    // Looks at state the journal does not show, such as the balance; null where the journal says
    // enough.
    std::function<void(Testing::RewardsLife&)> Check;
};

class GrantTest : public ::testing::TestWithParam<GrantCase> {};

TEST_P(GrantTest, TheOwnersSeeTheGrant) {
    const GrantCase& c = GetParam();
    Testing::RewardsLife life;
    // Two different values below 100, so a fill is visible and a need left alone can be told from
    // the other.
    life.Welfare->Health()->Set(20);
    life.Welfare->Happiness()->Set(30);
    life.Container.Install<RewardConsumerInstaller>();

    // The first resolve builds the registry from the bindings just installed.
    life.Container.Resolve<RewardConsumer>()->Consume(c.Reward());

    // Compares the full sequence, so an extra or misplaced event fails the case as well as a
    // lacking one.
    EXPECT_EQ(*life.Events, c.Events);
    // An empty std::function tests false, and calling it would throw.
    if (c.Check) {
        c.Check(life);
    }
}

using GameBoosters::BoosterNames;

// Coins, welfare, energy and boosters leave no journal entry, so those cases rely on their check.
// The label also becomes the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GrantTest,
    ::testing::Values(
        GrantCase{"coins",
                  [] { return Coins(100); },
                  {},
                  [](Testing::RewardsLife& l) { EXPECT_EQ(l.Balance->Value(), BigNumber(100)); }},
        GrantCase{"coinsNotAboveZero",
                  [] { return Coins(-5); },
                  {},
                  [](Testing::RewardsLife& l) { EXPECT_EQ(l.Balance->Value(), BigNumber(0)); }},
        GrantCase{"starsKeepTheirAction",
                  [] { return std::make_shared<StarsReward>(3, "Job1.1"); },
                  {"stars 3 'Job1.1'"},
                  nullptr},
        GrantCase{"ticketsWithoutAction",
                  [] { return std::make_shared<TicketsReward>(5); },
                  {"tickets 5 ''"},
                  nullptr},
        GrantCase{"everyItemConsumerSeesAnItem",
                  [] { return std::make_shared<ItemReward>("Food2"); },
                  {"item Food2", "car Food2", "house Food2"},
                  nullptr},
        GrantCase{"welfare",
                  [] { return std::make_shared<WelfareReward>(); },
                  {},
                  [](Testing::RewardsLife& l) {
                      // A welfare reward fills both needs: health rises from 20 and happiness from
                      // 30.
                      EXPECT_EQ(l.Welfare->Health()->Value(), 100);
                      EXPECT_EQ(l.Welfare->Happiness()->Value(), 100);
                  }},
        GrantCase{"lifeTime",
                  [] { return LifeTimeReward::FromYears(2); },
                  {},
                  [](Testing::RewardsLife& l) { EXPECT_DOUBLE_EQ(l.LifeTime->GetLifeEnergy(), 24.0); }},
        GrantCase{"timedBooster",
                  [] { return std::make_shared<BoosterReward>("Income", Duration::Minutes(30)); },
                  {},
                  [](Testing::RewardsLife& l) {
                      EXPECT_TRUE(l.Boosters->IsActive(BoosterNames::Income));
                      // The reward's 30 minutes arrive at the manager as the same time span, with
                      // nothing added.
                      EXPECT_EQ(l.Boosters->GetTimeRemain(BoosterNames::Income), std::chrono::minutes(30));
                      EXPECT_FALSE(l.Boosters->IsIncombustible(BoosterNames::Income));
                      // The welfare consumer also gets this booster, but "Income" affects neither
                      // need, so health keeps its starting 20.
                      EXPECT_EQ(l.Welfare->Health()->Value(), 20);
                  }},
        GrantCase{"incombustibleBooster",
                  [] { return std::make_shared<BoosterReward>("Business", Duration::Hours(1), true); },
                  {},
                  [](Testing::RewardsLife& l) {
                      // The flag given as the third constructor argument is passed through to the
                      // manager.
                      EXPECT_TRUE(l.Boosters->IsIncombustible(BoosterNames::Business));
                  }},
        GrantCase{"unlimitedPassAlsoStopsInterstitials",
                  [] { return std::make_shared<BoosterReward>("RewardedVideoPass", Duration::Unlimited); },
                  {"interstitials off"},
                  [](Testing::RewardsLife& l) {
                      // Two consumers act on this one reward: the booster consumer makes the pass
                      // unlimited, and the no-ads consumer writes the "interstitials off" entry.
                      EXPECT_TRUE(l.Boosters->IsUnlimited(BoosterNames::RewardedVideoPass));
                  }},
        GrantCase{"timedPassKeepsInterstitials",
                  [] { return std::make_shared<BoosterReward>("RewardedVideoPass", Duration::Days(1)); },
                  {},
                  [](Testing::RewardsLife& l) { EXPECT_TRUE(l.Interstitials->Enabled); }},
        GrantCase{"welfare100FillsBoth",
                  [] { return std::make_shared<BoosterReward>("Welfare100", Duration::Days(1)); },
                  {},
                  [](Testing::RewardsLife& l) {
                      // This booster affects both needs, so they are filled at once, and the
                      // booster consumer still starts its timed day.
                      EXPECT_EQ(l.Welfare->Health()->Value(), 100);
                      EXPECT_EQ(l.Welfare->Happiness()->Value(), 100);
                      EXPECT_TRUE(l.Boosters->IsActive(BoosterNames::Welfare100));
                  }},
        GrantCase{"healthFillsOnlyHealth",
                  [] { return std::make_shared<BoosterReward>("Health", Duration::Days(1)); },
                  {},
                  [](Testing::RewardsLife& l) {
                      EXPECT_EQ(l.Welfare->Health()->Value(), 100);
                      // Happiness stays at the 30 set before the grant, which shows that the two
                      // needs are decided separately.
                      EXPECT_EQ(l.Welfare->Happiness()->Value(), 30);
                  }},
        GrantCase{"spins", [] { return std::make_shared<WinPosSpinsReward>(3); }, {"spins 3"}, nullptr},
        GrantCase{"noAds", [] { return std::make_shared<NoAdsReward>(); }, {"interstitials off"}, nullptr},
        GrantCase{"empty", [] { return EmptyReward::Instance(); }, {}, nullptr}),
    [](const ::testing::TestParamInfo<GrantCase>& info) { return std::string(info.param.Label); });

TEST(RewardConsumerInstallerTest, FeaturesAboveTheRewardsUnboundGrantNothing) {
    // With false, the optional features stay unbound, so their consumers are still installed but
    // have nothing to call.
    Testing::RewardsLife life(false);
    life.Container.Install<RewardConsumerInstaller>();
    const auto consumer = life.Container.Resolve<RewardConsumer>();

    consumer->Consume(std::make_shared<BundleReward>(
        BundleReward{std::make_shared<ItemReward>("Car1"), std::make_shared<WinPosSpinsReward>(2),
                     std::make_shared<NoAdsReward>(),
                     std::make_shared<BoosterReward>("RewardedVideoPass", Duration::Unlimited)}));

    // Only the items processor, a required dependency, records the car; the spins and the no-ads
    // reward leave no event.
    EXPECT_EQ(*life.Events, (Journal{"item Car1"}));
    // The pass is still granted, because the booster consumer does not depend on the interstitial
    // state.
    EXPECT_TRUE(life.Boosters->IsUnlimited(BoosterNames::RewardedVideoPass));
}

// A feature installed before the rewards (the bankruptcy) and one after (the investments).
TEST(RewardConsumerInstallerTest, ConsumersRunInBindingOrderAndTheRegistryIsBuiltOnFirstUse) {
    Testing::RewardsLife life;
    auto before = std::make_shared<RecordingConsumer>(
        "bankrupt", std::vector<std::string_view>{CoinsReward::KindTag}, life.Events);
    // Bound ahead of the installer, so it comes before the coins consumer in the registry.
    life.Container.Bind<IRewardConsumer>().FromInstance(before);
    life.Container.Install<RewardConsumerInstaller>();
    auto after = std::make_shared<RecordingConsumer>(
        "later", std::vector<std::string_view>{CoinsReward::KindTag, LifeTimeReward::KindTag}, life.Events);
    life.Container.Bind<IRewardConsumer>().FromInstance(after);
    // The registry is built here and not during the install, which is why the consumer bound just
    // above is in it.
    const auto consumer = life.Container.Resolve<RewardConsumer>();

    consumer->Consume(Coins(10));

    // The coins consumer runs between these two but writes no entry; the balance check below shows
    // that it ran.
    EXPECT_EQ(*life.Events, (Journal{"bankrupt CoinsReward", "later CoinsReward"}));
    EXPECT_EQ(life.Balance->Value(), BigNumber(10));
    // A second resolve gives the same object, so the registry is not built again.
    EXPECT_EQ(life.Container.Resolve<RewardConsumer>(), consumer);
}

TEST(RewardConsumerInstallerTest, TheBankruptcyResolutionSeesTheCoinsBeforeTheyAreAdded) {
    Testing::RewardsLife life;
    // Starts at a value other than the expected 0, so the test fails if the peeking consumer is
    // not called.
    BigNumber seen(-1);
    class Peek final : public IRewardConsumer {
    public:
        Peek(std::shared_ptr<GameCore::Balance> balance, BigNumber& seen)
            : m_Balance(std::move(balance)), m_Seen(seen) {}
        std::vector<std::string_view> GetRewardTypes() const override { return {CoinsReward::KindTag}; }
        // Copies the balance as it stands at the moment this consumer is reached.
        void Consume(const IReward&) override { m_Seen = m_Balance->Value(); }

    private:
        std::shared_ptr<GameCore::Balance> m_Balance;
        // Refers to the test's local variable, so the grant has to happen while the test body is
        // still running.
        BigNumber& m_Seen;
    };
    // Must come before the install: bound after it, this consumer would read 10 instead of 0.
    life.Container.Bind<IRewardConsumer>().FromInstance(std::make_shared<Peek>(life.Balance, seen));
    life.Container.Install<RewardConsumerInstaller>();

    life.Container.Resolve<RewardConsumer>()->Consume(Coins(10));

    // The balance goes from 0 to 10 during the grant, and the peek falls before that step.
    EXPECT_EQ(seen, BigNumber(0));
    EXPECT_EQ(life.Balance->Value(), BigNumber(10));
}

struct ResurrectionCase {
    const char* Label;
    ProjectUtils::GameStatus Status;
    std::function<RewardPtr()> Reward;
    // True when a "resurrect InApp" entry is expected as the last event.
    bool Resurrects;
};

class ResurrectionTest : public ::testing::TestWithParam<ResurrectionCase> {};

TEST_P(ResurrectionTest, AFinishedLifeComesBackAfterEveryOtherConsumer) {
    const ResurrectionCase& c = GetParam();
    Testing::RewardsLife life;
    // The status is set before the grant because the resurrection consumer reads it at the moment
    // it is called.
    life.State->Status = c.Status;
    life.Container.Install<RewardConsumerInstaller>();
    // Bound after the rewards' installer, as the bank and the investments are.
    life.Container.Bind<IRewardConsumer>().FromInstance(std::make_shared<RecordingConsumer>(
        "later", std::vector<std::string_view>{LifeTimeReward::KindTag, BoosterReward::KindTag},
        life.Events));

    life.Container.Resolve<RewardConsumer>()->Consume(c.Reward());

    // The factory is called again just to read the kind, so a "Health" case expects "later
    // BoosterReward".
    Journal expected{std::string("later ") + std::string(c.Reward()->Kind())};
    if (c.Resurrects) {
        expected.emplace_back("resurrect InApp");
    }
    // Although "later" is bound after the installer, its entry must stand before the resurrection;
    // where none is due, it must stand alone.
    EXPECT_EQ(*life.Events, expected);
}

// The life-time pair differs only in status and so tests the status check; the boosters are
// granted in a finished game and test the choice by need.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResurrectionTest,
    ::testing::Values(
        ResurrectionCase{"lifeTimeWhileOver", ProjectUtils::GameStatus::Finished,
                         [] { return std::make_shared<LifeTimeReward>(6.0); }, true},
        ResurrectionCase{"lifeTimeWhileAlive", ProjectUtils::GameStatus::Active,
                         [] { return std::make_shared<LifeTimeReward>(6.0); }, false},
        ResurrectionCase{"healthBoosterWhileOver", ProjectUtils::GameStatus::Finished,
                         [] { return std::make_shared<BoosterReward>("Health", Duration::Days(1)); }, true},
        ResurrectionCase{"immortalWhileOver", ProjectUtils::GameStatus::Finished,
                         [] { return std::make_shared<BoosterReward>("Immortal", Duration::Unlimited); },
                         true},
        ResurrectionCase{"incomeBoosterWhileOver", ProjectUtils::GameStatus::Finished,
                         [] { return std::make_shared<BoosterReward>("Income", Duration::Days(1)); }, false}),
    [](const ::testing::TestParamInfo<ResurrectionCase>& info) { return std::string(info.param.Label); });

TEST(RewardConsumerInstallerTest, AResurrectionFollowsTheEnergyItBringsBack) {
    Testing::RewardsLife life;
    life.State->Status = ProjectUtils::GameStatus::Finished;
    life.Container.Install<RewardConsumerInstaller>();
    // A negative start value makes the final check fail if the hook is not run.
    double energyAtResurrection = -1;
    // Reads the energy from inside the resurrection, since a look after the grant could not tell
    // which of the two came first.
    life.Resurrections->Hook = [&] { energyAtResurrection = life.LifeTime->GetLifeEnergy(); };

    life.Container.Resolve<RewardConsumer>()->Consume(std::make_shared<LifeTimeReward>(6.0));

    // The whole 6.0 is there already, so the life-time consumer ran before the resurrection.
    EXPECT_DOUBLE_EQ(energyAtResurrection, 6.0);
}

}  // namespace
}  // namespace RewardSystem
