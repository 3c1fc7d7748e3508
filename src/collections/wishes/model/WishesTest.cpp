/*
 * Checks the wish model by driving it through its activator, reporters and save handler. The
 * fixture puts all of them around one Wishes object, so a change made through one shows in the
 * others. A wish is started and fulfilled through the activator, which asks a resolver before
 * starting it and tells a handler of both. The resolver tests at the end build their own boosters
 * and cars and ask the rules directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "collections/wishes/model/Wishes.h"
#include "collections/wishes/model/WishesRules.h"
#include "collections/wishes/transfer/WishTransfer.h"
#include "frame/save/SaveJson.h"
#include "frame/save/testing/SaveTesting.h"
#include "util/time/testing/FakeServerTime.h"

namespace WishesSystem {
namespace {

using SaveSystem::Json;
using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

// Puts both kinds of call into one list, "+" for a start and "-" for a fulfilment, so a test can
// compare their order as well as their number.
class RecordingWishHandler final : public IWishHandler {
public:
    void OnActivated(const std::string& wishName) override { Calls.push_back("+" + wishName); }
    void OnCompleted(const std::string& wishName) override { Calls.push_back("-" + wishName); }
    std::vector<std::string> Calls;
};

// Gives the same answer for every wish name; a test can turn Answer around halfway through.
class Always final : public IAvailabilityResolver {
public:
    bool Available(const std::string&) const override { return Answer; }
    bool Answer = true;
};

class WishesTest : public testing::Test {
protected:
    // Keeps the order of GetActiveWishes, so comparing with a list checks the order too.
    std::vector<std::string> Active() const {
        std::vector<std::string> names;
        for (const WishPtr& wish : TheWishes->GetActiveWishes()) {
            names.push_back(wish->GetName());
        }
        return names;
    }
    // The name must be one that Find knows, because the result is dereferenced at once.
    bool Completed(std::string_view name) const { return TheWishes->Find(name)->IsCompleted(); }

    // Members are built in the order they are declared: the wishes, the resolver and the handler
    // must stay above the activator and the saver, which take them while being built.
    std::shared_ptr<Wishes> TheWishes = std::make_shared<Wishes>();
    std::shared_ptr<Always> Resolver = std::make_shared<Always>();
    std::shared_ptr<RecordingWishHandler> Handler = std::make_shared<RecordingWishHandler>();
    std::shared_ptr<WishesActivator> Activator = std::make_shared<WishesActivator>(
        TheWishes,
        std::make_shared<WishesAvailabilityResolver>(
            std::vector<std::shared_ptr<IAvailabilityResolver>>{Resolver}),
        std::make_shared<WishDispatcher>(std::vector<std::shared_ptr<IWishHandler>>{Handler}));
    WishSaveHandler Saver{TheWishes};
};

TEST_F(WishesTest, AWishBecomesActiveOnceAndIsFulfilledOnlyWhileActive) {
    // The five wishes are there from the start; activating one changes its state, not the count.
    EXPECT_EQ(TheWishes->Count(), 5u);
    // Fulfilling a wish that is not active does nothing, so no "-DogWish" leads the recorded
    // calls.
    Activator->TryToComplete("DogWish", false);
    Activator->TryToActivate("DogWish");
    Activator->TryToActivate("DogWish");
    // A name that is no wish is ignored: it neither joins the active list nor reaches the handler.
    Activator->TryToActivate("Pony");
    EXPECT_EQ(Active(), std::vector<std::string>{"DogWish"});
    Activator->TryToComplete("DogWish", false);
    Activator->TryToComplete("DogWish", false);
    EXPECT_TRUE(Completed("DogWish"));
    EXPECT_FALSE(TheWishes->HasActiveWishes());
    // A fulfilled wish can come back.
    Activator->TryToActivate("DogWish");
    // Seven calls to the activator leave three records: the early fulfilment, the second start,
    // the unknown name and the second fulfilment tell nobody.
    EXPECT_EQ(Handler->Calls, (std::vector<std::string>{"+DogWish", "-DogWish", "+DogWish"}));

    // The refusal stops only the new start. DogWish, active since the step above, stays active.
    Resolver->Answer = false;
    Activator->TryToActivate("CarWish");
    EXPECT_EQ(Active(), std::vector<std::string>{"DogWish"});
}

TEST_F(WishesTest, TwoActiveWishesStillDoubleHappinessOnce) {
    WishHappinessReducer reducer(TheWishes);
    EXPECT_EQ(reducer.GetMultiplier(), 1.0);
    Activator->TryToActivate("DogWish");
    Activator->TryToActivate("CarWish");
    // Doubling once for each active wish would give 4.0 here.
    EXPECT_EQ(reducer.GetMultiplier(), 2.0);
    EXPECT_EQ(reducer.Type(), GameCore::WelfareType::Happiness);
}

TEST_F(WishesTest, TheRecordKeepsEveryCompletionAndTheActiveWishes) {
    // DatingWish is fulfilled before DogWish, yet the record below lists DogWish first: its order
    // is not the order of fulfilment.
    Activator->TryToActivate("DatingWish");
    Activator->TryToComplete("DatingWish", false);
    Activator->TryToActivate("DogWish");
    Activator->TryToComplete("DogWish", false);
    // Started again after its fulfilment, DogWish lands in both lists of the record.
    Activator->TryToActivate("DogWish");
    Activator->TryToActivate("CarWish");
    const Json saved = SaveOf(Saver);
    EXPECT_EQ(saved, Json::parse(R"({"Wishes": {"CompletedWishes": ["DogWish", "DatingWish"],
                                                "ActiveWishes": ["DogWish", "CarWish"]}})"));

    // Restart empties the active wishes and the handler's list is cleared, so what is checked next
    // comes from the load alone.
    Saver.Restart({});
    Handler->Calls.clear();
    LoadInto(Saver, saved);
    // A wish in both lists is completed and inactive; a completed wish that was no longer active
    // stays completed.
    EXPECT_EQ(Active(), std::vector<std::string>{"CarWish"});
    EXPECT_TRUE(Completed("DogWish"));
    EXPECT_TRUE(Completed("DatingWish"));
    EXPECT_TRUE(Handler->Calls.empty()) << "a load tells nobody";

    // CarWish is still active from the load before; an object without the "Wishes" key must not
    // reset it.
    LoadInto(Saver, Json::object());
    EXPECT_EQ(Active(), std::vector<std::string>{"CarWish"}) << "no record changes nothing";
}

TEST_F(WishesTest, OnlyTheAutoCollectFulfilmentOutlivesANewLifeUntilTheNextLoad) {
    BusinessManagerWishReporter reporter(Activator);
    // business_4 starts nothing, while business_5 starts the manager wish.
    reporter.OnBusinessBought("business_4");
    EXPECT_TRUE(Active().empty());
    reporter.OnBusinessBought("business_5");
    EXPECT_EQ(Active(), std::vector<std::string>{"ManagerWish"});
    // This purchase fulfils the active ManagerWish in the way that lasts through a Restart.
    // DogWish is fulfilled with false below, for comparison.
    reporter.OnAutoCollectBought();
    Activator->TryToActivate("DogWish");
    Activator->TryToComplete("DogWish", false);
    Activator->TryToActivate("CarWish");

    Saver.Restart({});
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(Completed("ManagerWish"));
    EXPECT_FALSE(Completed("DogWish"));

    // The flag for later lives is not saved.
    const Json saved = SaveOf(Saver);
    LoadInto(Saver, saved);
    // The first Restart left ManagerWish fulfilled; after the load, the same call clears it.
    Saver.Restart({});
    EXPECT_FALSE(Completed("ManagerWish"));
}

TEST_F(WishesTest, AManagerOrMegaManagerFulfilsTheManagerWishForThisLife) {
    BusinessManagerWishReporter reporter(Activator);
    // Both passes share one fixture: the second buys business_5 again while the wish is already
    // fulfilled from the first.
    for (const bool mega : {false, true}) {
        reporter.OnBusinessBought("business_5");
        // The manager goes to business_2 or business_1, not to the business_5 that started the
        // wish: it need not be for the same business.
        mega ? reporter.OnMegaManagerBought("business_1") : reporter.OnManagerBought("business_2");
        EXPECT_TRUE(Completed("ManagerWish"));
        EXPECT_FALSE(TheWishes->Find("ManagerWish")->IsCompletedNewGamesToo());
    }
}

TEST(WishResolversTest, TheManagerWishWaitsForNoBusinessBoosterEverUsed) {
    const auto time = std::make_shared<ProjectUtils::testing::FakeServerTime>();
    const auto boosters = std::make_shared<GameBoosters::BoosterManager>(time);
    // The first dependency is null, so the answers below rest on the boosters alone.
    const BusinessManagerResolver resolver(nullptr, boosters);
    EXPECT_TRUE(resolver.Available("ManagerWish"));
    EXPECT_FALSE(resolver.Available("DogWish"));
    boosters->AddDuration("Business", std::chrono::hours(1), false);
    EXPECT_FALSE(resolver.Available("ManagerWish")) << "running";
    // Two hours outlast the one-hour booster, so the last refusal comes from its past use and not
    // from its running. The ASSERT stops the test if that use was not noted, as the check after it
    // would then prove nothing.
    time->Advance(std::chrono::hours(2));
    boosters->SaveState();
    ASSERT_TRUE(boosters->IsWasUsed("Business"));
    EXPECT_FALSE(resolver.Available("ManagerWish")) << "used once";
}

TEST(WishResolversTest, TheCarWishNeedsACollectedBaseCarWithoutItsUpgrade) {
    using GameCollection::Status;
    const auto cars = GameCollection::Testing::SmallCollection();
    const CarsCollectionResolver resolver(cars);
    CollectionWishTransfer transfer(cars, nullptr);
    EXPECT_FALSE(resolver.Available("CarWish"));
    EXPECT_FALSE(transfer.Go("CarWish")) << "no car to upgrade";
    // The cars are collected one by one to pass through each case: an upgrade without its base
    // car, a base car with its upgrade, then a second base car without one.
    cars->GetItem("CarsCollectionUpgrade1")->Set(Status::Collected);
    EXPECT_FALSE(resolver.Available("CarWish")) << "an upgrade alone";
    cars->GetItem("CarsCollection1")->Set(Status::Collected);
    EXPECT_FALSE(resolver.Available("CarWish")) << "upgraded already";
    cars->GetItem("CarsCollection2")->Set(Status::Collected);
    EXPECT_TRUE(resolver.Available("CarWish"));
    EXPECT_FALSE(resolver.Available("ManagerWish"));
    // CarsCollection1 is passed over because its upgrade is already collected.
    EXPECT_EQ(FindCarToUpgrade(*cars)->Name(), "CarsCollection2");
}

TEST_F(WishesTest, AnyUpgradedCarFulfilsTheCarWishABaseCarDoesNot) {
    const auto cars = GameCollection::Testing::SmallCollection();
    CollectionCarWishReporter reporter(Activator);
    Activator->TryToActivate("CarWish");
    // Neither a collected base car nor the sale of an upgraded one may end the wish.
    reporter.OnCollected(cars->GetItem("CarsCollection3"), GameCollection::Source::Coins);
    reporter.OnSold(cars->GetItem("CarsCollectionUpgrade2"));
    EXPECT_EQ(Active(), std::vector<std::string>{"CarWish"});
    // This upgrade comes as a reward rather than for coins, and still counts. The test sets no
    // car's status, so the report itself is what fulfils the wish.
    reporter.OnCollected(cars->GetItem("CarsCollectionUpgrade2"), GameCollection::Source::Reward);
    EXPECT_TRUE(Completed("CarWish"));
}

}  // namespace
}  // namespace WishesSystem
