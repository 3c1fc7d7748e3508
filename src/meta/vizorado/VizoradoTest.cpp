/*
 * Plays the machine through the container as the game binds it, with a fake clock, payments,
 * business chain and boosters around it. The fixture installs the configurator and loads an empty
 * save, so a test begins with a full machine at the start pay. Tests then tap, upgrade, use the
 * videos or move the clock, and read the result from the balance and the bound objects. The last
 * suite feeds damaged records through the same load.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "core/payments/testing/FakePayments.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "core/speedup/testing/ClockBoosters.h"
#include "currencies/tickets/CoinsToTicketsConvertor.h"
#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/ValueContainers.h"
#include "meta/vizorado/SaveHandler.h"
#include "meta/vizorado/Vizorado.h"
#include "meta/vizorado/VizoradoConfigurator.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/VizoradoSpeedUpInfo.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/VizoradoVideoLocations.h"
#include "util/time/testing/FakeServerTime.h"

namespace Vizorado {
namespace {

using ProjectUtils::BigNumber;
using namespace std::chrono_literals;

// The chain as the money machine reads it: which businesses are bought and their daily income.
class Chain final : public PaymentsSystem::IBusinessManager {
public:
    struct Entry {
        bool Bought;
        double PerDay;
    };
    std::size_t GetBusinessesCount() const override { return Entries.size(); }
    // An index past the entries throws instead of reading as a business that is not bought.
    bool IsCompleted(std::size_t index) const override { return Entries.at(index).Bought; }
    BigNumber GetUpgradeCost(std::size_t) const override { return BigNumber(); }
    BigNumber GetIncomePerGameDay(std::size_t index) const override {
        return BigNumber(Entries.at(index).PerDay);
    }
    std::vector<Entry> Entries;
};

// The machine as the game binds it, over a coins balance, a job income, a business chain, and boosters on a
// server clock the test moves.
class VizoradoTest : public testing::Test {
protected:
    VizoradoTest() {
        Container.Bind<GameCore::Balance, GameCore::IBalance>().FromInstance(Coins);
        Container.Bind<PaymentsSystem::PaymentsList>().FromInstance(Payments.List);
        Container.Bind<PaymentsSystem::IBusinessManager>().FromInstance(Businesses);
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<GameView::IBoosterTimeManager>().FromInstance(Boosters);
        Container.Install<ProjectConfig::VizoradoConfigurator>();
        // With no "Vizorado" record the defaults apply: energy 0 and a finish time of 0, long past
        // on this clock. ResetTimer therefore refills the machine to 300, which is the first start
        // the tests count on.
        Load(SaveSystem::Json::object());
    }

    // Asking again returns the same single object, so tests may fetch it wherever they need it and
    // still see earlier changes.
    template <class T>
    std::shared_ptr<T> Get() {
        return Container.Resolve<T>();
    }
    SaveSystem::Json Save() {
        SaveSystem::JsonWriteValueContainer written;
        Get<SaveSystem::ISaveHandler>()->Save(written);
        return written.GetRoot();
    }
    void Load(const SaveSystem::Json& save) {
        Get<SaveSystem::ISaveHandler>()->Load(SaveSystem::JsonReadValueContainer(save));
    }
    // A paid tap as the machine's tap handler makes it.
    void Tap() {
        // The energy is checked first because Reduce stays silent at zero and AddMoney does not
        // look at the energy: without the check an empty machine would still pay.
        if (Get<VizoradoEnergy>()->HasEnergy()) {
            Get<VizoradoEnergy>()->Reduce();
            Get<VizoradoBalanceIncreaser>()->AddMoney();
        }
    }
    // Gives the coins of each tap, not their sum, so that a test can see how the fraction carries
    // from tap to tap.
    std::vector<double> Pays(int taps) {
        std::vector<double> paid;
        for (int i = 0; i < taps; ++i) {
            const double before = Coins->Value().ToDouble();
            Tap();
            paid.push_back(Coins->Value().ToDouble() - before);
        }
        return paid;
    }
    // What the cooldown driver does when the last unit goes.
    void StartCooldown() {
        auto& timer = Get<::Vizorado::Vizorado>()->GetTimer();
        // Sets the full period anew, since a speed-up or a load may have left a shorter one on the
        // timer.
        timer.SetPeriod(Get<VizoradoValues>()->GetCooldownTime());
        timer.Start();
    }

    di::Container Container;
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    PaymentsSystem::Testing::NetIncomePayments Payments;
    std::shared_ptr<Chain> Businesses = std::make_shared<Chain>();
    // The clock's first second in Unix time; the finish times expected further down are counted
    // from it.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'767'225'600, true);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Takes Clock, so it must stay declared after it: members are initialised in the order of
    // their declaration. Sharing the one clock lets a single Advance move both the boosters and
    // the cooldown.
    std::shared_ptr<GameView::Testing::ClockBoosters> Boosters =
        std::make_shared<GameView::Testing::ClockBoosters>(Clock);
};

TEST_F(VizoradoTest, AFirstStartGivesAFullMachineAtHalfACoinPerTapAndThreeHundredTapsEmptyIt) {
    auto energy = Get<VizoradoEnergy>();
    EXPECT_EQ(energy->GetCurrentEnergy(), 300);
    EXPECT_EQ(Get<VizoradoValues>()->GetIncomePerClick(), BigNumber(0.5));
    EXPECT_EQ(Get<VizoradoValues>()->GetCooldownTime(), 2min);
    // The values run 0.5, 1, 0.5, 1: a lone half rounds to 0 and is carried, and the next tap
    // makes it a whole coin.
    EXPECT_EQ(Pays(4), (std::vector<double>{0, 1, 0, 1})) << "half a coin a tap: the fraction carries";
    int emptied = 0;
    energy->EmptyEvent.AddListener([&emptied] { ++emptied; });
    // These follow the four taps above, so the last of them is the 300th. It is an even tap, which
    // pays the carried half with its own.
    const auto paid = Pays(296);
    EXPECT_EQ(paid.back(), 1.0) << "the 300th tap still pays";
    EXPECT_EQ(energy->GetCurrentEnergy(), 0);
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(Pays(1), std::vector<double>{0}) << "an empty machine pays nothing";
    // 300 taps at 0.5 give 150, so no fraction was lost on the way.
    EXPECT_EQ(Coins->Value(), BigNumber(150));
}

TEST_F(VizoradoTest, AnUpgradeAddsAShareOfTheJobIncomeAndNeverLessThanAQuarter) {
    struct Case {
        double JobIncome;
        double After;
    };
    // The job share is a 3000th of the income: 300 gives 0.1 and is raised to 0.25, 750 gives just
    // 0.25, and 30000 gives 10. The start pay of 0.5 comes on top.
    for (const Case c : {Case{0, 0.75}, Case{300, 0.75}, Case{750, 0.75}, Case{30000, 10.5}}) {
        // Puts pay and level back before each case; otherwise the growths would add up and the
        // level would not be 1.
        Get<SaveSystem::ISaveHandler>()->Restart({});
        Payments.SetNet(c.JobIncome);
        Get<Upgrader>()->Upgrade();
        Get<VizoradoValues>()->Upgrade();
        EXPECT_NEAR(Get<VizoradoValues>()->GetIncomePerClick().ToDouble(), c.After, 1e-9) << c.JobIncome;
        EXPECT_EQ(Get<Upgrader>()->GetLvl(), 1);
    }
    Get<SaveSystem::ISaveHandler>()->Restart({});
    Payments.SetNet(300);
    // Only the values are upgraded here, which is enough for the pay: the level plays no part in
    // it.
    Get<VizoradoValues>()->Upgrade();
    // The values are 0.75, 0.5, 1.25 and 1, so the second tap pays nothing and the four together
    // pay 3.
    EXPECT_EQ(Pays(4), (std::vector<double>{1, 0, 1, 1})) << "0.75 a tap";
}

// The last bought business adds a twentieth of its daily income, the job's share beside it; a gap
// in the chain does not matter, only the furthest bought one.
TEST_F(VizoradoTest, AnUpgradeAlsoAddsAShareOfTheLastBoughtBusinessesDailyIncome) {
    const std::shared_ptr<Chain>& chain = Businesses;
    struct Case {
        std::vector<Chain::Entry> Entries;
        double JobIncome;
        double Growth;
    };
    // By row: no chain; none bought; 100 a day gives 5, as the unbought 4000 is passed over; the
    // bought 200 behind a gap gives 10; 2 a day gives 0.1, raised to 0.25; and 5 from the business
    // with 10 from the job makes 15.
    const Case cases[] = {
        {{}, 0, 0.25},
        {{{false, 100}, {false, 200}}, 0, 0.25},
        {{{true, 100}, {false, 4000}}, 0, 5},
        {{{true, 100}, {false, 300}, {true, 200}}, 0, 10},
        {{{true, 2}}, 0, 0.25},
        {{{true, 100}}, 30000, 15},
    };
    for (const Case& c : cases) {
        chain->Entries = c.Entries;
        Payments.SetNet(c.JobIncome);
        // Only the next growth is read and nothing is upgraded, so the cases need no restart
        // between them.
        EXPECT_NEAR(Get<VizoradoValues>()->GetUpgradeAmount().ToDouble(), c.Growth, 1e-9)
            << c.Entries.size() << " " << c.JobIncome;
    }
    Get<SaveSystem::ISaveHandler>()->Restart({});
    chain->Entries = {{true, 100}};
    Payments.SetNet(0);
    Get<VizoradoValues>()->Upgrade();
    // The start pay of 0.5 and a twentieth of 100.
    EXPECT_NEAR(Get<VizoradoValues>()->GetIncomePerClick().ToDouble(), 5.5, 1e-9);
}

// The machine's videos as the tickets road reaches them: by location, among every binding.
class VizoradoVideosTest : public VizoradoTest {
protected:
    // These tables are bound after the install and the first load. That works because the base
    // fixture resolves only the save handler, which needs neither of them.
    VizoradoVideosTest() {
        Container.Bind<Ads::CoinsToTicketsConvertor>().FromInstance(
            std::make_shared<Ads::CoinsToTicketsConvertor>(
                Ads::CoinsToTicketsConvertor::CoinsToTicketsConvertTable()));
        Container.Bind<Ads::SpeedUpTable>().FromInstance(std::make_shared<Ads::SpeedUpTable>(
            Ads::SpeedUpTable::TicketsSpeedUpTable(), Ads::SpeedUpTable::VideoSpeedUpTable()));
    }
    template <class T>
    std::shared_ptr<T> At(Ads::RewardedVideoLocation location) {
        std::shared_ptr<T> found;
        // The upgrade, the x2 and the speed-up share an interface, so resolving one binding would
        // not do; all are searched by location.
        for (const auto& binding : Container.ResolveAll<T>()) {
            for (auto at : binding->Locations()) {
                if (at == location) {
                    // Fails when a second binding names the location. With no match the result
                    // stays null, which the x2 test uses to show that a price is missing.
                    EXPECT_EQ(found, nullptr) << "one binding a location";
                    found = binding;
                }
            }
        }
        return found;
    }
};

TEST_F(VizoradoVideosTest, TheUpgradeCostsTheTicketsOfAFullMachineAndRaisesLevelAndPay) {
    auto price = At<Ads::ITicketsCostComponent>(Ads::VizoradoVideoLocations::VizoradoUpgrade);
    auto upgrade = At<Ads::IRewardedVideoRewardActivator>(Ads::VizoradoVideoLocations::VizoradoUpgrade);
    ASSERT_NE(price, nullptr);
    ASSERT_NE(upgrade, nullptr);
    // 300 taps at 0.5 coins.
    EXPECT_EQ(price->GetRequiredTicketsCount({Ads::VizoradoVideoLocations::VizoradoUpgrade, {}}), 1u)
        << "150 coins";
    Payments.SetNet(30000);
    upgrade->Activate(Ads::VizoradoVideoLocations::VizoradoUpgrade, {}, true);
    EXPECT_EQ(Get<Upgrader>()->GetLvl(), 1);
    // The job's 30000 adds 10 to the start pay of 0.5; the chain is empty and adds nothing.
    EXPECT_NEAR(Get<VizoradoValues>()->GetIncomePerClick().ToDouble(), 10.5, 1e-9);
    // Replaces the upgraded pay by a round 10, so a full machine is worth 300 * 10 coins. The
    // price object fetched earlier sees the new pay, as it reads the shared values at each call.
    Load({{"Vizorado", {{"CurrentEnergy", 300}, {"IncomePerClick", {{"Value", 10.0}}}}}});
    EXPECT_EQ(price->GetRequiredTicketsCount({Ads::VizoradoVideoLocations::VizoradoUpgrade, {}}), 2u)
        << "3000 coins";
}

TEST_F(VizoradoVideosTest, TheRefillsSpeedUpShortensTheCountdownOrRefillsWhenItCoversTheRest) {
    auto info = Get<VizoradoSpeedUpInfo>();
    auto energy = Get<VizoradoEnergy>();
    auto& timer = Get<::Vizorado::Vizorado>()->GetTimer();
    int refills = 0;
    energy->RefilledEvent.AddListener([&refills] { ++refills; });
    struct Case {
        std::chrono::seconds Left;
        std::chrono::seconds SpeedUp;
        std::chrono::seconds Rest;  // 0: refilled
    };
    // The cases are a speed-up longer than the rest, one shorter than it, and one that just meets
    // it, which must refill as well.
    for (const Case c : {Case{60s, 90s, 0s}, Case{120s, 90s, 30s}, Case{60s, 60s, 0s}}) {
        // Empties the machine without tapping it 300 times; no event is raised by this.
        energy->Reset(0);
        StartCooldown();
        // The countdown has just begun at two minutes, so moving the clock by the difference
        // leaves the wanted time.
        Clock->Advance(120s - c.Left);
        EXPECT_EQ(info->GetRemainAndTotalDuration({}),
                  std::make_pair(std::chrono::duration_cast<platform::TimeSpan>(c.Left),
                                 std::chrono::duration_cast<platform::TimeSpan>(2min)));
        // The listener counts across all cases, so each one is compared with the count before it.
        const int refilled = refills;
        info->SpeedUp({}, c.SpeedUp);
        if (c.Rest == 0s) {
            EXPECT_EQ(energy->GetCurrentEnergy(), 300) << c.Left.count();
            EXPECT_EQ(refills, refilled + 1);
            EXPECT_FALSE(timer.IsStarted());
        } else {
            EXPECT_EQ(energy->GetCurrentEnergy(), 0);
            // The period becomes 30 seconds and counts from this moment. With the old start kept,
            // the finish would be moved twice by the time already waited.
            EXPECT_TRUE(timer.IsStarted()) << "restarted now";
            EXPECT_EQ(timer.GetRemainingTime(), c.Rest);
            EXPECT_EQ(timer.GetPeriod(), c.Rest);
        }
    }
}

TEST_F(VizoradoVideosTest, TheX2TicketDoublesTheTapsForThirtySecondsAndAnotherAddsThirtyMore) {
    auto x2 = At<Ads::IRewardedVideoRewardActivator>(Ads::VizoradoVideoLocations::VizoradoIncomeX2);
    ASSERT_NE(x2, nullptr);
    EXPECT_EQ(At<Ads::ITicketsCostComponent>(Ads::VizoradoVideoLocations::VizoradoIncomeX2), nullptr)
        << "the one-ticket price of a location without its own";
    auto multiplier = Get<Multiplier>();
    x2->Activate(Ads::VizoradoVideoLocations::VizoradoIncomeX2, {}, true);
    EXPECT_TRUE(Boosters->IsActive("VizoradoX2"));
    EXPECT_EQ(multiplier->GetRemainTime(), 30s);
    // The rounded pays 0, 1, 0, 1 are doubled. Doubling before the rounding would give 1 on each
    // tap instead.
    EXPECT_EQ(Pays(4), (std::vector<double>{0, 2, 0, 2})) << "half a coin a tap, doubled";
    EXPECT_EQ(Get<VizoradoIncomeCalculator>()->GetTotalIncomePerClick(), BigNumber(1));

    Clock->Advance(20s);
    x2->Activate(Ads::VizoradoVideoLocations::VizoradoIncomeX2, {}, true);
    // Of the first thirty seconds ten are left after twenty, and the new thirty are added to them.
    EXPECT_EQ(multiplier->GetRemainTime(), 40s) << "the rest and another thirty";
    // One second before the end the taps still pay double; the next step lands on the end itself,
    // where the booster no longer counts.
    Clock->Advance(39s);
    EXPECT_EQ(Pays(2), (std::vector<double>{0, 2}));
    Clock->Advance(1s);
    EXPECT_FALSE(multiplier->IsActive());
    EXPECT_EQ(multiplier->GetRemainTime(), 0s);
    // Six taps at 0.5 left no fraction behind, so the row starts with 0 again, now in single
    // coins.
    EXPECT_EQ(Pays(2), (std::vector<double>{0, 1})) << "single again";
}

// A new life starts the machine again but leaves its x2 running.
TEST_F(VizoradoTest, ANewLifeLeavesTheX2Running) {
    // Started on the multiplier itself, without the video, so this test needs none of the ticket
    // tables.
    Get<Multiplier>()->Start();
    Clock->Advance(10s);
    Get<SaveSystem::ISaveHandler>()->Restart({});
    EXPECT_EQ(Get<Multiplier>()->GetRemainTime(), 20s);
    // The restart also clears the pay and the carried fraction, so these are the first two taps of
    // a fresh machine, doubled.
    EXPECT_EQ(Pays(2), (std::vector<double>{0, 2}));
}

TEST_F(VizoradoTest, ACooldownSavedRefillsWhenItsTimeHasPassedByTheNextLoadOrWaitsForTheScreen) {
    Pays(300);
    StartCooldown();
    Clock->Advance(70s);
    const SaveSystem::Json save = Save();
    // The finish is saved as a point in time, start plus 120, so the 70 seconds already waited do
    // not change it.
    EXPECT_EQ(save.at("Vizorado").at("CooldownFinishTime"), 1'767'225'600 + 120);
    EXPECT_EQ(save.at("Vizorado").at("CooldownMilliseconds"), 120000.0);
    EXPECT_EQ(save.at("Vizorado").at("CurrentEnergy"), 0);

    // Stands for a newly started game: a load sets only the period and leaves a running timer
    // running.
    Get<::Vizorado::Vizorado>()->GetTimer().Stop();
    Clock->Advance(20s);
    Load(save);
    EXPECT_EQ(Get<VizoradoEnergy>()->GetCurrentEnergy(), 0);
    EXPECT_FALSE(Get<::Vizorado::Vizorado>()->GetTimer().IsStarted()) << "it runs once the screen opens";
    // 90 of the 120 seconds have passed by now, the 70 before the save and the 20 after it.
    EXPECT_EQ(Get<::Vizorado::Vizorado>()->GetTimer().GetPeriod(), 30s);

    // Saved again before the screen opened: the time left stays, the machine stays empty.
    const SaveSystem::Json again = Save();
    // With no start time the finish is worked out as now plus the waiting period. It comes to the
    // same second as in the first save, so repeated loads and saves do not stretch the wait.
    EXPECT_EQ(again.at("Vizorado").at("CooldownFinishTime"), 1'767'225'600 + 90 + 30);
    Clock->Advance(10s);
    Load(again);
    EXPECT_EQ(Get<VizoradoEnergy>()->GetCurrentEnergy(), 0);
    // 100 seconds after the start 20 are left, although the timer never ran in between.
    EXPECT_EQ(Get<::Vizorado::Vizorado>()->GetTimer().GetPeriod(), 20s);

    Clock->Advance(60s);
    // 160 seconds after the start the finish is past. The load first sets the saved energy of 0
    // and then checks the time, which is what lets the refill happen.
    Load(save);
    EXPECT_EQ(Get<VizoradoEnergy>()->GetCurrentEnergy(), 300) << "the time has passed: full again";
}

TEST_F(VizoradoTest, ANewLifeStartsTheMachineAgainButLeavesARunningCooldown) {
    // Raises level and pay well above their start values, so that the checks after the restart can
    // tell a reset from no change.
    for (int i = 0; i < 7; ++i) {
        Get<Upgrader>()->Upgrade();
        Get<VizoradoValues>()->Upgrade();
    }
    Pays(300);
    StartCooldown();
    Get<SaveSystem::ISaveHandler>()->Restart({});
    EXPECT_EQ(Get<Upgrader>()->GetLvl(), 0);
    EXPECT_EQ(Get<VizoradoValues>()->GetIncomePerClick(), BigNumber(0.5));
    EXPECT_EQ(Get<VizoradoValues>()->GetCooldownTime(), 2min);
    // The machine is full although the cooldown below goes on: the restart sets the energy and
    // does not touch the timer.
    EXPECT_EQ(Get<VizoradoEnergy>()->GetCurrentEnergy(), 300);
    EXPECT_EQ(Get<VizoradoIncomeCalculator>()->GetResidualValue(), BigNumber::Zero);
    EXPECT_TRUE(Get<::Vizorado::Vizorado>()->GetTimer().IsStarted());
}

struct BadMachineCase {
    const char* Name;
    // Only the fields a case damages; the rest come from the sound record in the test.
    SaveSystem::Json Record;
    int Energy;
    int Level;
    double IncomePerClick;
    double Residual;
    platform::TimeSpan Cooldown;
};

// Each case gets a fixture of its own, so a damaged record cannot carry over into the next one.
class VizoradoBadSaveTest : public VizoradoTest, public ::testing::WithParamInterface<BadMachineCase> {};

// The machine loads only what it could have left: times within the clock, energy up to its
// maximum, a carried fraction of at most half a coin, and pay and refill that are numbers.
TEST_P(VizoradoBadSaveTest, HoldsEachValueToWhatTheMachineLeaves) {
    // A sound record with the finish 60 seconds ahead, so no refill hides the loaded energy.
    SaveSystem::Json record = {{"CurrentEnergy", 10},
                               {"CooldownFinishTime", 1'767'225'600 + 60},
                               {"IncomePerClick", {{"Value", 2.0}}},
                               {"ResidualValue", {{"Value", 0.25}}},
                               {"Level", 3},
                               {"CooldownMilliseconds", 180000.0}};
    // Replaces whole fields by key; those a case does not name keep the sound values.
    record.update(GetParam().Record);
    Load({{"Vizorado", record}});
    EXPECT_EQ(Get<VizoradoEnergy>()->GetCurrentEnergy(), GetParam().Energy);
    EXPECT_EQ(Get<Upgrader>()->GetLvl(), GetParam().Level);
    EXPECT_EQ(Get<VizoradoValues>()->GetIncomePerClick().ToDouble(), GetParam().IncomePerClick);
    EXPECT_EQ(Get<VizoradoIncomeCalculator>()->GetResidualValue().ToDouble(), GetParam().Residual);
    EXPECT_EQ(Get<VizoradoValues>()->GetCooldownTime(), GetParam().Cooldown);
    const double before = Coins->Value().ToDouble();
    Tap();
    // A bad number that got through would spoil the balance for good, so one tap is made and the
    // sum is checked.
    EXPECT_TRUE(std::isfinite(Coins->Value().ToDouble()));
    // Pay plus the largest carried half bounds a tap. With the pay back at 0.5 and 0.25 carried,
    // 0.75 rounds to 1, just at the bound of 1; an empty machine pays 0.
    EXPECT_LE(Coins->Value().ToDouble() - before, GetParam().IncomePerClick + 0.5);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();
// The clock's whole range.
const platform::TimeSpan LongestRefill = std::chrono::duration_cast<platform::TimeSpan>(
    std::chrono::duration<double, std::milli>(253'402'300'799'000.0));

// Energy of -5 becomes 0 and stays there, as the finish is still ahead; the earliest finish is
// past but finds 10 taps left, so nothing is refilled. The largest level loses one, to leave room
// for an upgrade. An infinite or negative pay falls back to 0.5. A carried 1e308 is finite and is
// cut to 0.5, while an infinite one counts as none. A negative refill is held to zero, which reads
// as the usual two minutes.
INSTANTIATE_TEST_SUITE_P(
    Records, VizoradoBadSaveTest,
    ::testing::Values(
        BadMachineCase{"AsSaved", SaveSystem::Json::object(), 10, 3, 2.0, 0.25, 3min},
        BadMachineCase{"CooldownAtTheEarliestSigned",
                       {{"CooldownFinishTime", std::numeric_limits<std::int64_t>::min()}},
                       10,
                       3,
                       2.0,
                       0.25,
                       3min},
        BadMachineCase{"CooldownAtTheLatestSigned",
                       {{"CooldownFinishTime", std::numeric_limits<std::int64_t>::max()}},
                       10,
                       3,
                       2.0,
                       0.25,
                       3min},
        BadMachineCase{"EnergyPastTheMachine", {{"CurrentEnergy", 2'147'483'647}}, 300, 3, 2.0, 0.25, 3min},
        BadMachineCase{"NegativeEnergy", {{"CurrentEnergy", -5}}, 0, 3, 2.0, 0.25, 3min},
        BadMachineCase{"NegativeLevel", {{"Level", -7}}, 10, 0, 2.0, 0.25, 3min},
        BadMachineCase{"TheLargestLevel", {{"Level", 2'147'483'647}}, 10, 2'147'483'646, 2.0, 0.25, 3min},
        BadMachineCase{"InfinitePay", {{"IncomePerClick", {{"Value", Infinity}}}}, 10, 3, 0.5, 0.25, 3min},
        BadMachineCase{"NegativePay", {{"IncomePerClick", {{"Value", -1e308}}}}, 10, 3, 0.5, 0.25, 3min},
        BadMachineCase{
            "AHugeCarriedFraction", {{"ResidualValue", {{"Value", 1e308}}}}, 10, 3, 2.0, 0.5, 3min},
        BadMachineCase{
            "AnInfiniteCarriedFraction", {{"ResidualValue", {{"Value", -Infinity}}}}, 10, 3, 2.0, 0.0, 3min},
        BadMachineCase{"AnEndlessRefill", {{"CooldownMilliseconds", 1e308}}, 10, 3, 2.0, 0.25, LongestRefill},
        BadMachineCase{
            "AnInfiniteRefill", {{"CooldownMilliseconds", Infinity}}, 10, 3, 2.0, 0.25, LongestRefill},
        BadMachineCase{"ANegativeRefill", {{"CooldownMilliseconds", -Infinity}}, 10, 3, 2.0, 0.25, 2min}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Vizorado
