/*
 * Exercises pet effects, rewarded videos and pet statistics together with the real collection,
 * activator and scheduler. PetsWorld supplies the shared pets, clock and dispatcher; tests change
 * state through grants, feeding or elapsed time, then read the effects, the counts or what small
 * recording classes have caught. The expected numbers come from the effects table of PetsInstaller
 * and the default video targets, so changing either means changing the tests. Many steps build on
 * the state left by the ones before, so their order matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "collections/pets/ads/PetsRewardedVideo.h"
#include "collections/pets/effects/PetsEffects.h"
#include "collections/pets/statistics/PetsStatistics.h"
#include "collections/pets/testing/PetsFixtures.h"
#include "core/quit/IAppsFlyerReporter.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "core/welfare/IWelfareBooster.h"
#include "core/welfare/WelfareDynamic.h"
#include "currencies/tickets/TicketsManager.h"
#include "currencies/tickets/testing/CountingTickets.h"
#include "currencies/tickets/testing/RecordingReporter.h"
#include "frame/save/testing/SaveTesting.h"
#include "frame/session/IRegionQuery.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"

namespace PetsSystem {
namespace {

using namespace std::chrono_literals;
using Ads::RewardedVideoLocation;
using GameCore::WelfareType;

class PetsEffectsTest : public testing::Test, protected Testing::PetsWorld {
protected:
    // Each call to the activator is worth one level, so three levels take three calls. The source
    // is a purchase, which keeps the ad counts out of it.
    void Grant(const std::string& name, std::uint32_t levels) {
        for (std::uint32_t i = 0; i < levels; ++i) {
            Activator->Activate(name, SourceType::ConsumableIAP);
        }
    }
    // Thirteen hours is long enough for a fed pet to go hungry. It moves the shared clock, so each
    // pet that must work afterwards has to be fed again.
    void Starve() { Time->Advance(13h); }
};

// One number serves as a monthly change or as a multiplier, depending on which list of
// WelfareDynamic the object is put in.
class Fixed final : public GameCore::IWelfareDynamic, public GameCore::IWelfareBooster {
public:
    Fixed(WelfareType type, double value) : m_Type(type), m_Value(value) {}
    WelfareType Type() const override { return m_Type; }
    double GetPerMonthValue() const override { return m_Value; }
    double GetMultiplier() const override { return m_Value; }

private:
    WelfareType m_Type;
    double m_Value;
};

TEST_F(PetsEffectsTest, AFedCatAddsTwicePerLevelToHappinessAndTheBoostersScaleTheWholeSum) {
    // Built before the cat is owned: the same object must follow the later grants and the hunger,
    // because it holds the pet and not a copy of its level.
    const auto cat =
        std::make_shared<PetsWelfareDynamic>(WelfareType::Happiness, Collection->GetPet("Cat"), 2.0);
    EXPECT_EQ(cat->GetPerMonthValue(), 0.0) << "not owned";
    Grant("Cat", 3);
    EXPECT_EQ(cat->GetPerMonthValue(), 6.0);

    // The multipliers apply to decay and gains alike: a wish doubles the cat with the decay, and a
    // booster that stops the fall cancels it.
    const auto decay = std::make_shared<Fixed>(WelfareType::Happiness, -1.0);
    const auto wish = std::make_shared<Fixed>(WelfareType::Happiness, 2.0);
    const auto irreducible = std::make_shared<Fixed>(WelfareType::Happiness, 0.0);
    // The cat's 6 and the decay of -1 sum to 5, and the wish doubles that to 10. Doubling the cat
    // alone would give 11.
    EXPECT_EQ(GameCore::WelfareDynamic({cat, decay}, {wish}, 0.8).GetHappinessPerMonthValue(), 10.0);
    // The zero multiplier wipes out the gain as well: 5 * 2 * 0.
    EXPECT_EQ(GameCore::WelfareDynamic({cat, decay}, {wish, irreducible}, 0.8).GetHappinessPerMonthValue(),
              0.0);

    Starve();
    EXPECT_EQ(cat->GetPerMonthValue(), 0.0) << "unfed";
}

TEST_F(PetsEffectsTest, AFedMouseEarnsItsIncomePerLevelInTheListPets) {
    const auto mouse =
        std::make_shared<PetsPayment>(Collection->GetPet("Mouse"), ProjectUtils::BigNumber(2000));
    // The list holds the mouse's payment from the start; whether it shows depends on the pet being
    // fed when the list is asked.
    PetsIncomeList list({mouse});
    EXPECT_EQ(list.Category(), "Pets");
    EXPECT_EQ(list.Type(), PaymentsSystem::PaymentType::MonthlyIncome);
    EXPECT_TRUE(list.GetPayments().empty());
    Grant("Mouse", 2);
    // 2000 at level 2.
    EXPECT_EQ(list.GetTotalValue(), ProjectUtils::BigNumber(4000));
    ASSERT_EQ(list.GetPayments().size(), 1u);
    EXPECT_EQ(list.GetPayments()[0]->Name(), "Mouse");
    EXPECT_EQ(list.GetPayments()[0]->Period(), std::chrono::days(30));
    Starve();
    EXPECT_EQ(list.GetTotalValue(), ProjectUtils::BigNumber(0));
    EXPECT_TRUE(list.GetPayments().empty());
}

// Keeps the amount of each reward it is given, in order. The branch is chosen at compile time, so
// a reward type needs only the accessor used for it: Value for life time, Count for the others.
template <class TReward>
class Recording final : public RewardSystem::RewardConsumerOf<TReward> {
public:
    std::vector<double> Amounts;

protected:
    void Consume(const TReward& reward) override {
        if constexpr (std::is_same_v<TReward, RewardSystem::LifeTimeReward>) {
            Amounts.push_back(reward.Value());
        } else {
            Amounts.push_back(reward.Count());
        }
    }
};

TEST_F(PetsEffectsTest, PeriodicPetsGrantTheirRewardAfterTheirFedMonths) {
    // Uses the real periodic table: 12 months for the goose and 120 for the goat.
    const auto counter =
        std::make_shared<PetsInstaller::PetsRewardCounter>(PetsInstaller::PetsPeriodicEffects());
    const auto tickets = std::make_shared<Recording<RewardSystem::TicketsReward>>();
    const auto years = std::make_shared<Recording<RewardSystem::LifeTimeReward>>();
    const auto consumer = std::make_shared<RewardSystem::RewardConsumer>(
        std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{tickets, years});
    GameCore::GameTimersDispatcher timers({std::make_shared<PetGameTimerHandler>(counter, consumer)});
    const auto scheduler = std::make_shared<GameCore::GameScheduler>();
    // Not registered with the dispatcher; it is called by hand at the end to play the part of a
    // load. It shares the scheduler with the registered one below.
    PetsTimersSchedulerController controller(
        std::make_shared<PetsTimersScheduler>(Collection, scheduler, counter));
    // Must be registered before the grants, since a pet's timer starts when its first level is
    // reported.
    Dispatcher->AddHandler(std::make_shared<PetsTimersSchedulerController>(
        std::make_shared<PetsTimersScheduler>(Collection, scheduler, counter)));

    // Levels 2 and 3 start no further timer, but they raise the reward: one charge at level 3 pays
    // three tickets.
    Grant("Goose", 3);
    Grant("Goat", 1);
    Grant("Dog", 1);
    // Eleven fed months, an unfed one that does not count, then the twelfth.
    for (int month = 0; month < 11; ++month) {
        // Months go straight to the scheduler and the clock stands still, so the pets remain fed
        // through the loop.
        scheduler->ReportPeriods(1, timers);
    }
    // All three pets go hungry here, so the next month counts for none of them.
    Starve();
    scheduler->ReportPeriods(1, timers);
    EXPECT_TRUE(tickets->Amounts.empty());
    // The dog is left hungry, which does not matter as it has no timer.
    Activator->Feed("Goose");
    Activator->Feed("Goat");
    scheduler->ReportPeriods(1, timers);
    // Eleven months and this one make twelve fed months: one charge, times level 3, times 1
    // ticket.
    EXPECT_EQ(tickets->Amounts, std::vector<double>{3});

    // The goat has twelve fed months too.
    for (int month = 12; month < 119; ++month) {
        // Adds 107 months to the goat's 12, stopping at 119, one short of its period. The goose
        // goes on firing meanwhile, which is why its tickets are not checked again.
        scheduler->ReportPeriods(1, timers);
    }
    EXPECT_TRUE(years->Amounts.empty());
    // The goat's 120th fed month: one charge at level 1.
    scheduler->ReportPeriods(1, timers);
    EXPECT_EQ(years->Amounts, std::vector<double>{12}) << "one year, in months";
    // The dog has no periodic reward, so no timer.
    EXPECT_EQ(scheduler->GetTimers().size(), 2u);

    // After a load the timers take their pets again, keeping the months counted.
    scheduler->Reset(scheduler->GetState());
    // Goes through the collected pets whatever their level, so the goose at level 3 is scheduled
    // too, although a grant does so only at level 1.
    controller.OnLoaded();
    EXPECT_NE(scheduler->GetTimers()[0].Target, nullptr);
}

TEST_F(PetsEffectsTest, TheRewardCounterAnswersOnlyForPeriodicPets) {
    const PetsInstaller::PetsRewardCounter counter(PetsInstaller::PetsPeriodicEffects());
    EXPECT_EQ(counter.GetPeriods("Goat"), 120u);
    EXPECT_EQ(counter.GetPeriods("Goose"), 12u);
    EXPECT_EQ(counter.GetPeriods("Cat"), 0u);
    EXPECT_FALSE(counter.HasReward("Mouse"));
    // The cat has an effect, but a welfare one, so the counter has no reward for it and returns
    // null.
    EXPECT_EQ(counter.EvaluateReward("Cat", 2, 1), nullptr);
    const auto stars =
        std::dynamic_pointer_cast<const RewardSystem::StarsReward>(counter.EvaluateReward("Meerkat", 2, 3));
    ASSERT_NE(stars, nullptr);
    // 1 star, times level 2, times 3 charges.
    EXPECT_EQ(stars->Count(), 6u);
    const auto none =
        std::dynamic_pointer_cast<const RewardSystem::TicketsReward>(counter.EvaluateReward("Goose", 4, 0));
    // Zero charges still give a reward object, with a count of 0; null is kept for pets without a
    // periodic reward.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Count(), 0u);
}

// Joins the periodic, payment and welfare tables in that order and compares them with four
// parallel lists. A new or moved effect has to be entered at the same position in each list.
TEST_F(PetsEffectsTest, TheEffectsTableGivesEachPetOneEffect) {
    struct Row {
        std::string Pet;
        PetsEffectType Type;
        std::uint32_t Value;
        std::uint32_t Period;
    };
    std::vector<Row> rows;
    for (const auto& info : PetsInstaller::PetsPeriodicEffects()) {
        rows.push_back({info.PetName(), info.EffectType(), info.EffectValue(), info.EffectPeriod()});
    }
    for (const auto& info : PetsInstaller::PetsPaymentEffects()) {
        rows.push_back({info.PetName(), info.EffectType(), info.EffectValue(), info.EffectPeriod()});
    }
    for (const auto& info : PetsInstaller::PetsWelfareEffects()) {
        rows.push_back({info.PetName(), info.EffectType(), info.EffectValue(), info.EffectPeriod()});
    }
    const std::vector<std::string> pets{"Goat", "Goose", "Meerkat", "Mouse", "Cat", "Dog"};
    const std::vector<PetsEffectType> types{PetsEffectType::LifeTime,  PetsEffectType::Tickets,
                                            PetsEffectType::Stars,     PetsEffectType::Coins,
                                            PetsEffectType::Happiness, PetsEffectType::Health};
    const std::vector<std::uint32_t> values{1, 1, 1, 2000, 2, 2};
    const std::vector<std::uint32_t> periods{120, 12, 120, 1, 1, 1};
    // Stops the test on a mismatch, because the loop would otherwise index past the end of the
    // lists. Only the pets list is measured, so the other three must be kept at its length by
    // hand.
    ASSERT_EQ(rows.size(), pets.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Pet, pets[i]);
        EXPECT_EQ(rows[i].Type, types[i]) << pets[i];
        EXPECT_EQ(rows[i].Value, values[i]) << pets[i];
        EXPECT_EQ(rows[i].Period, periods[i]) << pets[i];
    }
}

// Activator and price share one Settings and one Collection, so a watch counted by Videos shows at
// once in Cost. The tests rely on the default targets, 70 for a pet and 30 for a skin.
class PetsVideosTest : public PetsEffectsTest {
protected:
    void Watch(RewardedVideoLocation location, const std::string& item, int times) {
        for (int i = 0; i < times; ++i) {
            // False marks a watched video, worth one watch, and not a tickets payment.
            Videos.Activate(location, item, false);
        }
    }

    // Has to stay above the two members below: members are built in declaration order, and both
    // take this pointer.
    std::shared_ptr<PetsRewardedVideoSettings> Settings = std::make_shared<PetsRewardedVideoSettings>();
    PetsRewardedVideoMixedRewardActivator Videos{Settings, Collection, Activator};
    std::shared_ptr<PetsTicketsMixedCostComponent> Cost =
        std::make_shared<PetsTicketsMixedCostComponent>(Settings, Collection);
};

TEST_F(PetsVideosTest, SeventyVideosBuyAPetLevelAndTheCountStartsAgain) {
    // One short of the target, so the count is stored and nothing is granted yet.
    Watch(RewardedVideoLocation::Pet, "Dog", 69);
    EXPECT_EQ(PetOf("Dog").Level(), 0u);
    EXPECT_EQ(PetOf("Dog").AdsWatched(), 69u);
    Watch(RewardedVideoLocation::Pet, "Dog", 1);
    EXPECT_EQ(PetOf("Dog").Level(), 1u);
    EXPECT_EQ(PetOf("Dog").AdsWatched(), 0u);
    // A single call proves that the first 69 videos granted nothing.
    EXPECT_EQ(Handler->Calls, std::vector<std::string>{"Dog 1 Ads"});
    // A skin's location counts towards skins only.
    Watch(RewardedVideoLocation::PetSkin, "Dog", 30);
    // This location matches neither branch of Count, so even a full pet target of videos is
    // ignored.
    Watch(RewardedVideoLocation::Health, "Dog", 70);
    EXPECT_EQ(PetOf("Dog").Level(), 1u);
}

TEST_F(PetsVideosTest, TicketsPayTheWatchesStillMissing) {
    PetOf("Cat").SetAdsWatched(65);
    EXPECT_EQ(Cost->GetRequiredTicketsCount({RewardedVideoLocation::Pet, "Cat"}), 5u);
    // Paying adds the 5 missing watches: 70 reaches the goal, the remainder resets the count to 0
    // and the price returns to 70.
    Videos.Activate(RewardedVideoLocation::Pet, "Cat", true);
    EXPECT_EQ(PetOf("Cat").Level(), 1u);
    EXPECT_EQ(PetOf("Cat").AdsWatched(), 0u);
    EXPECT_EQ(Cost->GetRequiredTicketsCount({RewardedVideoLocation::Pet, "Cat"}), 70u);
    // A skin has its own count and target, so the cat's watches do not lower its price.
    EXPECT_EQ(Cost->GetRequiredTicketsCount({RewardedVideoLocation::PetSkin, "CatPolice"}), 30u);
}

TEST_F(PetsVideosTest, ThirtyVideosCollectASkinLaterOnesChangeNothing) {
    Watch(RewardedVideoLocation::PetSkin, "GoosePolice", 29);
    EXPECT_FALSE(Collection->IsSkinCollected("GoosePolice"));
    Watch(RewardedVideoLocation::PetSkin, "GoosePolice", 1);
    EXPECT_TRUE(Collection->IsSkinCollected("GoosePolice"));
    EXPECT_FALSE(Collection->GetSkin("GoosePolice")->IsNonConsumable());
    // Count does not look at whether the skin is collected, so these thirty reach the goal again
    // and call the activator a second time. The single recorded call shows that the activator
    // drops the repeat.
    Watch(RewardedVideoLocation::PetSkin, "GoosePolice", 30);
    EXPECT_EQ(Handler->Calls, std::vector<std::string>{"skin Goose GoosePolice Ads"});
}

TEST_F(PetsVideosTest, NoTicketsAreTakenWhereNothingWouldBeGranted) {
    const auto tickets = std::make_shared<Tickets::Testing::CountingTickets>();
    tickets->Count = 100;
    Ads::TicketsManager manager({Cost}, tickets);
    // Makes DogPolice a known skin that is already collected, the case IsSold has to refuse.
    Activator->Activate("DogPolice", SourceType::ConsumableIAP);
    // The cases share one purse and run in order: 100 stays through both refusals, the skin takes
    // 30 and leaves 70, and the dog takes the rest. Moving a case changes the Left values.
    const struct {
        Ads::RewardedVideoRequest Request;
        bool Sold;
        std::uint32_t Left;
    } cases[] = {
        {{RewardedVideoLocation::Pet, "Parrot"}, false, 100},
        {{RewardedVideoLocation::PetSkin, "DogPolice"}, false, 100},
        {{RewardedVideoLocation::PetSkin, "DogGlasses"}, true, 70},
        {{RewardedVideoLocation::Pet, "Dog"}, true, 0},
    };
    for (const auto& c : cases) {
        // Asked before spending, because the payment changes the balance the answer depends on.
        EXPECT_EQ(manager.IsTicketsAvailable(c.Request), c.Sold) << c.Request.Item;
        EXPECT_EQ(manager.SpendTickets(c.Request), c.Sold) << c.Request.Item;
        EXPECT_EQ(tickets->Count, c.Left) << c.Request.Item;
    }
}

TEST_F(PetsVideosTest, TheUnregisteredVariantsCountEveryVideoOrGrantAtOnce) {
    PetsRewardedVideoRewardActivator plain(Settings, Collection, Activator);
    PetOf("Cat").SetAdsWatched(65);
    // The tickets flag is dropped, so 65 becomes 66; the mixed activator would have filled the
    // count and granted a level.
    plain.Activate(RewardedVideoLocation::Pet, "Cat", true);
    EXPECT_EQ(PetOf("Cat").AdsWatched(), 66u) << "tickets count as one video";

    PetsRewardedVideoImmediateRewardActivator immediate(Activator);
    // One call collects the skin, with no watches counted towards it.
    immediate.Activate(RewardedVideoLocation::PetSkin, "CatGlasses", false);
    EXPECT_TRUE(Collection->IsSkinCollected("CatGlasses"));

    PetsTicketsCostComponent whole(Settings);
    // The cat already has 66 watches, for which the mixed price would be 4; this component still
    // asks for the whole target.
    EXPECT_EQ(whole.GetRequiredTicketsCount({RewardedVideoLocation::Pet, "Cat"}), 70u);
    // The price follows the location alone, so a pet's name under the skin location still costs
    // 30.
    EXPECT_EQ(whole.GetRequiredTicketsCount({RewardedVideoLocation::PetSkin, "Cat"}), 30u);
    EXPECT_EQ(whole.GetRequiredTicketsCount({RewardedVideoLocation::Health, "Cat"}), 0u);
}

class Attribution final : public Statistics::IAppsFlyerReporter {
public:
    // Keeps the event names and ignores the parameters. The name is copied into a string, as a
    // view need not outlive the call.
    void LogEvent(std::string_view eventName, const Parameters&) override { Events.emplace_back(eventName); }
    std::vector<std::string> Events;
};

// Answers yes to both questions, so the region reporter built on it passes the events on to
// Attribution.
class US final : public Statistics::IRegionQuery {
public:
    bool IsIPBased() const override { return true; }
    bool IsUSRegion() const override { return true; }
};

TEST_F(PetsEffectsTest, EveryPetGrantIsReportedAndTheFirstByVideosOnceOverAllLives) {
    const auto reporter = std::make_shared<Tickets::Testing::RecordingReporter>();
    const auto attribution = std::make_shared<Attribution>();
    const auto statistics = std::make_shared<PetsStatistics>();
    Dispatcher->AddHandler(
        std::make_shared<StatisticsPetsHandler>(di::Optional<Statistics::IReporter>(reporter)));
    Dispatcher->AddHandler(std::make_shared<AppsFlyerStatisticsPetsHandler>(
        std::make_shared<Statistics::AppsFlyerRegionReporter>(
            di::Optional<Statistics::IAppsFlyerReporter>(attribution),
            di::Optional<Statistics::IRegionQuery>(std::make_shared<US>())),
        statistics));
    // Saves and restores the same statistics object that the handler above writes to.
    PetsStatisticsSaveHandler saver(statistics);

    Activator->Activate("Dog", SourceType::Ads);
    Activator->Activate("Dog", SourceType::Ads);
    Activator->Activate("Meerkat", SourceType::NonConsumableIAP);
    Activator->Activate("DogPolice", SourceType::Ads);
    // Four grants but three events: both dog levels and the meerkat are reported, the skin is not.
    ASSERT_EQ(reporter->Events.size(), 3u);
    EXPECT_EQ(reporter->Events[0].Name, "Pets");
    using Parameters = Statistics::IReporter::Parameters;
    EXPECT_EQ(reporter->Events[0].Values, (Parameters{{"type", std::string("Ads")}}));
    EXPECT_EQ(reporter->Events[2].Values, (Parameters{{"type", std::string("NonConsumableIAP")}}));

    // A new life keeps the reported pets; a load brings back the saved ones.
    const auto saved = SaveSystem::testing::SaveOf(saver);
    // The save above was taken first, so it knows only the dog; the meerkat is reported by videos
    // later.
    saver.Restart({});
    Collection->Reset(false);
    Activator->Activate("Dog", SourceType::Ads);
    Activator->Activate("Meerkat", SourceType::Ads);
    // The dog's videos in the new life add no second event. The meerkat was bought in the first
    // life, so its first grant by videos comes here and is reported.
    EXPECT_EQ(attribution->Events, (std::vector<std::string>{"pet_dog", "pet_meerkat"}));
    SaveSystem::testing::LoadInto(saver, saved);
    // Loading replaces the list and does not merge it: the meerkat, added after the save, is gone.
    EXPECT_EQ(statistics->GetState(), std::vector<std::string>{"Dog"});
    EXPECT_EQ(saved, SaveSystem::Json::parse(R"({"PetsStatistics": {"PetsBoughtForAds": ["Dog"]}})"));
}

}  // namespace
}  // namespace PetsSystem
