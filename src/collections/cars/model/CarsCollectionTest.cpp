/*
 * Tests the car model classes against small tables built in memory: collecting and selling with
 * their listeners, lookups by name and row, pairing of base cars and upgrades, unlock orders, job
 * requirements, the upgrade chain and the focus of item lists. The activator and list tests use
 * fixtures whose objects are shared by pointer, so a change made through one object is seen
 * through the others. The remaining tests build their own objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collections/CollectionInstaller.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/cars/model/CollectionRequirementsResolver.h"
#include "collections/cars/model/FocusedItemInfo.h"
#include "collections/cars/model/ItemsList.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "frame/UpdateDispatcher.h"

namespace GameCollection {
namespace {

using Testing::Jobs;
using Testing::RecordingHandler;
using Testing::SmallCollection;

// Counts the updates it hears, so a test can tell one post per change from one per listener.
class PostCounter final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

class CarsActivatorTest : public testing::Test {
protected:
    // The three handlers write into one Journal, so its entries show both who was called and in
    // what order.
    void SetUp() override {
        for (const char* name : {"first", "second", "third"}) {
            Dispatcher->AddHandler(std::make_shared<RecordingHandler>(name, Journal));
        }
        Updates->AddObserver(&Counter, 0);
    }
    // The observer is registered by plain pointer to a member, so it is taken off before the
    // fixture's members are destroyed.
    void TearDown() override { Updates->RemoveObserver(&Counter); }

    // Stands above Dispatcher, whose handlers write into it: members are destroyed in reverse
    // order, so the journal outlives the fixture's hold on them.
    std::vector<std::string> Journal;
    PostCounter Counter;
    std::shared_ptr<CarsCollection> Collection = SmallCollection();
    std::shared_ptr<CollectionDispatcher> Dispatcher = std::make_shared<CollectionDispatcher>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Comes last because it is built from the three shared pointers above, which must be set by
    // then.
    CarsCollectionActivator Activator{Collection, Dispatcher, Updates};
};

TEST_F(CarsActivatorTest, ACollectAndASaleReachEveryListenerOnceInOrder) {
    // The number that ends a collect entry follows the source passed: 1 for Tickets here, 2 for
    // Reward and 0 for Coins in the tests below.
    Activator.Collect("CarsCollection2", Source::Tickets);
    EXPECT_EQ(Journal, (std::vector<std::string>{"first collected CarsCollection2 1",
                                                 "second collected CarsCollection2 1",
                                                 "third collected CarsCollection2 1"}));
    EXPECT_TRUE(Collection->IsCollected("CarsCollection2"));
    // Rows count from 0, so index 1 is the same car as the name above.
    EXPECT_TRUE(Collection->IsCollected(1u));
    // Three handlers heard the collect, but the update is posted once for the change.
    EXPECT_EQ(Counter.Posts, 1);

    Journal.clear();
    Activator.Sell("CarsCollection2");
    EXPECT_EQ(Journal, (std::vector<std::string>{"first sold CarsCollection2", "second sold CarsCollection2",
                                                 "third sold CarsCollection2"}));
    EXPECT_EQ(Collection->GetItem("CarsCollection2")->GetStatus(), Status::Sold);
    EXPECT_EQ(Counter.Posts, 2);
}

TEST_F(CarsActivatorTest, ASoldCarCanBeCollectedAgainWithTheNewSource) {
    Activator.Collect("CarsCollection1", Source::Coins);
    Activator.Sell("CarsCollection1");
    Journal.clear();
    // The car is Sold at this point, not Idle, and the collect still goes through. The entry ends
    // in 2, so the listeners get the source of this call and not the Coins of the first.
    Activator.Collect("CarsCollection1", Source::Reward);
    EXPECT_EQ(Journal.size(), 3u);
    EXPECT_EQ(Journal.front(), "first collected CarsCollection1 2");
    EXPECT_TRUE(Collection->IsCollected("CarsCollection1"));
}

TEST_F(CarsActivatorTest, WhatChangesNothingTellsNoOne) {
    Activator.Collect("CarsCollection1", Source::Coins);
    Journal.clear();
    // Taken after the first collect, so that only the five calls below are measured.
    const int posts = Counter.Posts;
    Activator.Collect("CarsCollection1", Source::Coins);  // already collected
    Activator.Sell("CarsCollection2");                    // not collected
    Activator.Collect("NoSuchCar", Source::Coins);
    Activator.Sell("NoSuchCar");
    // A null item is accepted and changes nothing, like a name the table lacks.
    Activator.Collect(ItemPtr(), Source::Coins);
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(Counter.Posts, posts);
}

// A listener that leaves the list while it hears a collect (a dialog it closes) stops nothing.
TEST_F(CarsActivatorTest, AListenerMayRemoveItselfWhileItHears) {
    // Takes itself off the dispatcher from inside the notification, so the list of handlers
    // changes while a collect is being told. It keeps a plain reference, so the dispatcher has to
    // outlive it.
    class Leaving final : public ICollectionHandler {
    public:
        explicit Leaving(CollectionDispatcher& dispatcher) : m_Dispatcher(dispatcher) {}
        void OnCollected(const ItemPtr&, Source) override { m_Dispatcher.RemoveHandler(this); }
        void OnSold(const ItemPtr&) override {}

    private:
        CollectionDispatcher& m_Dispatcher;
    };
    auto leaving = std::make_shared<Leaving>(*Dispatcher);
    // One handler goes and two come, which makes four: second, third, leaving and last. The
    // collect removes leaving, so three remain, and last, which stands behind it, must still be
    // told.
    Dispatcher->RemoveHandler(Dispatcher->Handlers().front().get());
    Dispatcher->AddHandler(leaving);
    Dispatcher->AddHandler(std::make_shared<RecordingHandler>("last", Journal));
    Activator.Collect("CarsCollection3", Source::Coins);
    EXPECT_EQ(Journal.back(), "last collected CarsCollection3 0");
    EXPECT_EQ(Dispatcher->Handlers().size(), 3u);
}

TEST_F(CarsActivatorTest, AListenerAlreadyPresentIsNotAddedTwice) {
    // Index 1 is the second of three. Adding it again leaves the size at 3 and the handler in its
    // place, so it is not moved to the end.
    const auto handler = Dispatcher->Handlers()[1];
    Dispatcher->AddHandler(handler);
    EXPECT_EQ(Dispatcher->Handlers().size(), 3u);
    EXPECT_EQ(Dispatcher->Handlers()[1], handler);
}

TEST(CarsCollectionTest, NamesAndIndicesOutsideTheTableGiveNothing) {
    const auto collection = SmallCollection();
    // The small table has its three base cars at rows 0 to 2 and their upgrades from row 3, so 6
    // is the first index past the end.
    EXPECT_EQ(collection->TotalItemsCount(), 6u);
    EXPECT_EQ(collection->GetItem("NoSuchCar"), nullptr);
    EXPECT_EQ(collection->GetItem(std::size_t{6}), nullptr);
    EXPECT_EQ(collection->GetItemIndex("NoSuchCar"), CarsCollection::NotFound);
    EXPECT_EQ(collection->GetItemIndex("CarsCollectionUpgrade1"), 3);
    EXPECT_FALSE(collection->IsCollected("NoSuchCar"));
    EXPECT_FALSE(collection->IsCollected(99u));
    EXPECT_FALSE(collection->GetCarBuyCost("NoSuchCar").has_value());
    EXPECT_EQ(collection->GetCarBuyCost("CarsCollection2"), ProjectUtils::BigNumber(2000));
    EXPECT_FALSE(collection->HasCollectedOrSoldItems());
    // One Sold car is enough for the check to be true, with nothing Collected.
    collection->GetItem("CarsCollection3")->Set(Status::Sold);
    EXPECT_TRUE(collection->HasCollectedOrSoldItems());
    collection->Reset();
    EXPECT_FALSE(collection->HasCollectedOrSoldItems());
}

TEST(CarsUpgradeInfoTest, PairsEachBaseCarWithTheUpgradeRowItNames) {
    const auto collection = std::make_shared<CarsCollection>(
        Testing::Cars("CarsCollection1,1000,5,CarsCollectionUpgrade1,0,00:00:00\n"
                      "CarsCollection2,2000,6,Missing,0,00:00:00\n"
                      "CarsCollectionUpgrade1,5000,10,,2,01:00:00\n"));
    // Car 2 names an upgrade without a row. That name still counts as an upgrade, because the base
    // rows alone decide it, but car 2 is not upgradable, as there is no item to pair it with.
    const CarsUpgradeInfo info(collection);
    EXPECT_TRUE(info.IsUpgrade("CarsCollectionUpgrade1"));
    EXPECT_TRUE(info.IsUpgrade("Missing"));
    EXPECT_TRUE(info.IsUpgradable("CarsCollection1"));
    EXPECT_FALSE(info.IsUpgradable("CarsCollection2")) << "its upgrade is no row";
    EXPECT_EQ(info.GetUpgradeName("CarsCollection1"), std::optional<std::string>("CarsCollectionUpgrade1"));
    EXPECT_EQ(info.GetBaseName("CarsCollectionUpgrade1"), std::optional<std::string>("CarsCollection1"));
    EXPECT_EQ(info.GetBaseItem("CarsCollectionUpgrade1"), collection->GetItem("CarsCollection1"));
    // Each lookup goes one way: an upgrade has no upgrade of its own, and a base car has no base.
    EXPECT_EQ(info.GetUpgrade("CarsCollectionUpgrade1"), nullptr);
    EXPECT_EQ(info.GetBaseItem("CarsCollection1"), nullptr);
    EXPECT_FALSE(info.GetUpgradeName("NoSuchCar").has_value());
}

// Cars of the table below: base cars 1..4 and 8, 9 at rows 0..5, their upgrades after them.
std::shared_ptr<CarsCollection> UnlockCollection() {
    // Eight rows in all: the upgrades named by cars 3, 4, 8 and 9 have no row of their own. A
    // job's required value of 8 is therefore the last that finds a car.
    return std::make_shared<CarsCollection>(
        Testing::Cars("CarsCollection1,100,1,CarsCollectionUpgrade1,0,00:00:00\n"
                      "CarsCollection2,100,1,CarsCollectionUpgrade2,0,00:00:00\n"
                      "CarsCollection3,100,1,CarsCollectionUpgrade3,0,00:00:00\n"
                      "CarsCollection4,100,1,CarsCollectionUpgrade4,0,00:00:00\n"
                      "CarsCollection8,100,1,CarsCollectionUpgrade8,0,00:00:00\n"
                      "CarsCollection9,100,1,CarsCollectionUpgrade9,0,00:00:00\n"
                      "CarsCollectionUpgrade1,100,1,,1,00:10:00\n"
                      "CarsCollectionUpgrade2,100,1,,1,00:10:00\n"));
}

// A job's value is a row plus one, and 0 asks for no car. Value 2 at order 2 means row 1,
// CarsCollection2, which opens at order 1; the same value at order 4 changes nothing. Value 1 at
// order 0 gives -1.
TEST(CarsUnlockInfoTest, EachCarOpensAtTheJobBeforeTheFirstJobThatRequiresIt) {
    // Car 2 is required twice, car 8 once; car 3 by a value beyond the rows is no car; car 4 and
    // car 9 by no job.
    const auto jobs = Jobs({{"Job1.1", 1},
                            {"Job1.2", 0},
                            {"Job1.3", 2},
                            {"Job1.4", 5},
                            {"Job1.5", 2},
                            {"Job1.6", 99},
                            {"Job1.7", 0}});
    const CarsUnlockInfo info(jobs, UnlockCollection());
    // Seven jobs put count - 2 at order 5. Car 8 is required at order 3 and would open at 2, but
    // it is one of the late cars, so it and its upgrade get 5.
    const int count = 7;
    const struct {
        const char* Car;
        int Order;
    } cases[] = {
        {"CarsCollection1", -1},        {"CarsCollectionUpgrade1", -1},
        {"CarsCollection2", 1},         {"CarsCollectionUpgrade2", 1},
        {"CarsCollection3", count - 2}, {"CarsCollection4", count - 2},
        {"CarsCollection8", count - 2}, {"CarsCollectionUpgrade8", count - 2},
        {"CarsCollection9", count - 2}, {"NoSuchCar", -1},
    };
    for (const auto& c : cases) {
        // CarsCollectionUpgrade8 has an order without having a row, since it is entered through
        // its base car. NoSuchCar gives the same -1 as a car open from the start, so the order
        // alone does not tell them apart.
        EXPECT_EQ(info.GetRequiredJobOrder(c.Car), c.Order) << c.Car;
    }
    EXPECT_FALSE(info.GetRequiredJobName("CarsCollection1").has_value());
    // Order 1 is the second job and order 5 the sixth, as orders count from 0.
    EXPECT_EQ(info.GetRequiredJobName("CarsCollection2"), std::optional<std::string>("Job1.2"));
    EXPECT_EQ(info.GetRequiredJobName("CarsCollection9"), std::optional<std::string>("Job1.6"));
}

TEST(CollectionRequirementsResolverTest, AJobsValueNamesTheCarAtTheRowBeforeIt) {
    const auto collection = UnlockCollection();
    const auto jobs = Jobs({{"Job1.1", 1}, {"Job1.2", 0}, {"Job1.3", 8}, {"Job1.4", 99}, {"Job1.5", 0}});
    const CollectionRequirementsResolver resolver(jobs, collection);
    EXPECT_EQ(resolver.GetRequiredItem("Job1.1"), collection->GetItem("CarsCollection1"));
    EXPECT_EQ(resolver.GetRequiredItem("Job1.2"), nullptr);
    // Value 8 is row 7, the second upgrade behind the six base cars.
    EXPECT_EQ(resolver.GetRequiredItem("Job1.3"), collection->GetItem("CarsCollectionUpgrade2"))
        << "rows count base and upgraded cars together";
    EXPECT_EQ(resolver.GetRequiredItem("Job1.4"), nullptr) << "a value beyond the rows";
    EXPECT_EQ(resolver.GetRequiredItem("NoSuchJob"), nullptr);
    // Job1.3 comes next and its value of 8 decides; the 0 of Job1.2 itself plays no part.
    EXPECT_EQ(resolver.GetRequiredItemForNextJob("Job1.2"), collection->GetItem("CarsCollectionUpgrade2"));
    EXPECT_EQ(resolver.GetRequiredItemForNextJob("Job1.5"), nullptr) << "after the last job";
    EXPECT_EQ(resolver.GetRequiredItemForNextJob("NoSuchJob"), nullptr);
    // Job1.5 is the last of five, so the answer is true for the job just before it.
    EXPECT_TRUE(resolver.IsNextJobLast("Job1.4"));
    EXPECT_FALSE(resolver.IsNextJobLast("Job1.3"));
    EXPECT_FALSE(resolver.IsNextJobLast("NoSuchJob"));
    std::vector<std::string> notRequired;
    // Only base cars are listed: CarsCollectionUpgrade1 is absent although no job requires it. Car
    // 1 is absent because Job1.1 requires it, while car 2 stays in although its upgrade is
    // required.
    for (const ItemPtr& car : resolver.GetAllNotRequiredItems()) {
        notRequired.push_back(car->Name());
    }
    EXPECT_EQ(notRequired, (std::vector<std::string>{"CarsCollection2", "CarsCollection3", "CarsCollection4",
                                                     "CarsCollection8", "CarsCollection9"}));
}

TEST(CarsUpgradeResolverTest, UpgradesComeOneAfterAnotherAlongTheChain) {
    const auto collection = SmallCollection();
    CarsUpgradeResolver resolver(CollectionInstaller::CarsUpgradeDependency());
    const Item* base1 = collection->GetItem("CarsCollection1").get();
    const Item* upgrade1 = collection->GetItem("CarsCollectionUpgrade1").get();
    const Item* upgrade2 = collection->GetItem("CarsCollectionUpgrade2").get();
    const Item* upgrade3 = collection->GetItem("CarsCollectionUpgrade3").get();
    // A base car and its upgrade share one key, the upgrade's name, and so get the same answer.
    // Upgrade 1 has nothing before it in the chain, while upgrade 2 waits for upgrade 1.
    EXPECT_TRUE(resolver.CanBeUpgraded(base1)) << "looked up by its upgrade";
    EXPECT_TRUE(resolver.CanBeUpgraded(upgrade1));
    EXPECT_FALSE(resolver.CanBeUpgraded(upgrade2));
    EXPECT_FALSE(resolver.CanBeUpgraded(nullptr));

    resolver.SetUpgradingItem(*upgrade1);
    EXPECT_TRUE(resolver.IsUpgrading(upgrade1));
    // The running upgrade is matched by the item's own name and not by the shared key, so the base
    // car gives false.
    EXPECT_FALSE(resolver.IsUpgrading(base1));
    // Ends the running upgrade and records the car as built, which opens upgrade 2 but not yet
    // upgrade 3.
    resolver.Upgrade(upgrade1);
    EXPECT_EQ(resolver.GetUpgradingItemName(), "");
    EXPECT_TRUE(resolver.IsUpgraded(base1));
    EXPECT_TRUE(resolver.CanBeUpgraded(upgrade2));
    EXPECT_FALSE(resolver.CanBeUpgraded(upgrade3));

    const Item::Data outside{.Name = "SportsCar"};
    EXPECT_FALSE(resolver.CanBeUpgraded(std::make_shared<Item>(outside).get())) << "outside the chain";

    // Replaces the built list and the running name together. Upgrade 3 can be upgraded because
    // upgrade 2 is in the new list, and that stays true while its own upgrade runs.
    resolver.Reset({"CarsCollectionUpgrade1", "CarsCollectionUpgrade2"}, "CarsCollectionUpgrade3");
    EXPECT_TRUE(resolver.CanBeUpgraded(upgrade3));
    EXPECT_TRUE(resolver.IsUpgrading(upgrade3));
    EXPECT_EQ(resolver.UpgradedCars(),
              (std::vector<std::string>{"CarsCollectionUpgrade1", "CarsCollectionUpgrade2"}));
}

// The lists hold Focus and Resolver by shared pointer and give a new answer after either changes,
// so the tests alter them once the list is made.
class CarsItemsListTest : public testing::Test {
protected:
    std::shared_ptr<CarsCollection> Collection = SmallCollection();
    std::shared_ptr<FocusedItemInfo> Focus = std::make_shared<FocusedItemInfo>();
    std::shared_ptr<CarsUpgradeResolver> Resolver =
        std::make_shared<CarsUpgradeResolver>(CollectionInstaller::CarsUpgradeDependency());
};

TEST_F(CarsItemsListTest, TheBaseCarsFocusTheNamedCarOrTheFirstToUpgrade) {
    const auto list = ItemsList::Collection2D(*Collection, Focus, Resolver);
    ASSERT_EQ(list->GetAvailableItemsCount(), 3u);
    EXPECT_EQ(list->GetItem(1)->Name(), "CarsCollection2");
    EXPECT_EQ(list->GetItem(3), nullptr);
    EXPECT_EQ(list->GetFocusedItemIndex(), 0);
    // CanBeUpgraded remains true for car 1 after this, yet the focus moves on to car 2, so the
    // list passes over cars already upgraded.
    Resolver->Upgrade(Collection->GetItem("CarsCollectionUpgrade1").get());
    EXPECT_EQ(list->GetFocusedItemIndex(), 1);

    Focus->SetItemName("CarsCollection3");
    EXPECT_EQ(list->GetFocusedItemIndex(), 2);
    Focus->SetItemName("CarsCollectionUpgrade1");
    EXPECT_EQ(list->GetFocusedItemIndex(), -1) << "a name not in the list, though a car can be upgraded";
    // Clears the name in the shared Focus object, which brings back the search for a car to
    // upgrade and so index 1.
    list->ResetFocusedItem();
    EXPECT_FALSE(Focus->ItemName().has_value());
    EXPECT_EQ(list->GetFocusedItemIndex(), 1);
}

TEST_F(CarsItemsListTest, TheUpgradedCarsFocusOnlyTheNamedCar) {
    const auto list = ItemsList::Collection3D(*Collection, Focus, Resolver);
    ASSERT_EQ(list->GetAvailableItemsCount(), 3u);
    // Upgrade 1 could be upgraded here, but this list does not fall back on such a car and gives
    // -1 until a name is set.
    EXPECT_EQ(list->GetFocusedItemIndex(), -1);
    Focus->SetItemName("CarsCollectionUpgrade2");
    // The index counts within this list of three; in the whole collection the same car is at row
    // 4.
    EXPECT_EQ(list->GetFocusedItemIndex(), 1);
}

TEST_F(CarsItemsListTest, AListSetToTheLastCollectedFocusesIt) {
    // Base cars and upgrades are in one list here, so indices equal the collection's rows. With
    // nothing collected the answer is -1; with rows 0 and 4 collected it is 4.
    ItemsList list(Collection->GetAllItems(), Focus, Resolver, true, false);
    EXPECT_EQ(list.GetFocusedItemIndex(), -1);
    Collection->GetItem("CarsCollection1")->Set(Status::Collected);
    Collection->GetItem("CarsCollectionUpgrade2")->Set(Status::Collected);
    EXPECT_EQ(list.GetFocusedItemIndex(), 4);
}

}  // namespace
}  // namespace GameCollection
