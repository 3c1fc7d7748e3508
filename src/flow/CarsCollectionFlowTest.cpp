/*
 * Checks the collections of cars and houses in a whole game, mostly through their services and not
 * through taps. The first tests look at the state of a new life: what the table holds, which
 * guards are open and what can be bought. The last one is a single long story on a stepped server
 * clock, where balances are set to exact sums so that a wrong price shows at once, and it ends by
 * reading the written save back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/model/CollectionRequirementsResolver.h"
#include "collections/cars/purchase/SoftCurrencyPurchaser.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/cars/upgrade/CarCooldownActivator.h"
#include "collections/houses/HouseBuyer.h"
#include "collections/houses/HouseCooldown.h"
#include "collections/houses/SimpleCollection.h"
#include "collections/transfer/TakeButtons.h"
#include "collections/transfer/Transfer.h"
#include "core/catalogue/JobLibrary.h"
#include "core/guards/Guard.h"
#include "core/money/Balance.h"
#include "core/requirements/ICarsCollection.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/buying/BusinessRequirementsResolver.h"
#include "engine/Engine.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/save/SaveJson.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/ItemReward.h"

namespace ProjectUtils {
namespace {

// The cars collection in a new life of the whole game: its table, its guards and the jobs, which
// require no car yet.
class CarsCollectionFlowTest : public Testing::NewLifeTest {};

TEST_F(CarsCollectionFlowTest, TheCollectionIsThereAndNoJobAsksForACar) {
    const auto cars = Resolve<GameCollection::CarsCollection>();
    EXPECT_EQ(cars->TotalItemsCount(), 20u);
    EXPECT_FALSE(cars->HasCollectedOrSoldItems());
    // Asked once more through the interface, which must lead to a collection of the same size as
    // the class itself.
    EXPECT_EQ(Resolve<GameCollection::ICarsCollection>()->TotalItemsCount(), 20u);

    const auto guard = Resolve<GameCore::Guard>();
    // The cars are open from the start, while the houses and the yacht are closed. The long test
    // below opens both, one by buying a house and one by a reward.
    EXPECT_TRUE(guard->IsAvailable("Collection"));
    EXPECT_FALSE(guard->IsAvailable("HouseCollection"));
    EXPECT_FALSE(guard->IsAvailable("YachtCollection"));

    const auto stars = Resolve<MetaIntegration::StarsItemsInfo>();
    // The star count of an upgrade must agree with the cars' own table. A plain car such as
    // "CarsCollection1" gives no stars.
    EXPECT_EQ(stars->GetStarsCount("CarsCollectionUpgrade1"),
              cars->GetItem("CarsCollectionUpgrade1")->Stars());
    EXPECT_EQ(stars->GetStarsCount("CarsCollection1"), 0u);

    const auto requirements = Resolve<GameCollection::CollectionRequirementsResolver>();
    // A null item means that the job asks for no car. The name is printed on failure, because the
    // loop covers the whole library.
    for (const auto& job : *Resolve<CoreItems::JobLibrary>()) {
        EXPECT_EQ(requirements->GetRequiredItem(job->Name), nullptr) << job->Name;
    }
}

TEST_F(CarsCollectionFlowTest, ACarForTicketsIsOpenBeforeTheFirstJob) {
    const auto cars = Resolve<GameCollection::CarsCollection>();
    const auto status = Resolve<GameCollection::BuyStatusManager>();
    for (const auto& car : cars->Get2DCollection()) {
        EXPECT_TRUE(status->IsCollectingAvailable(*car)) << car->Name();
    }
    Resolve<GameCollection::CarsCollectionActivator>()->Collect("CarsCollection1",
                                                                GameCollection::Source::Tickets);
    // The interface counts from zero, so 0 is "CarsCollection1".
    EXPECT_TRUE(Resolve<GameCollection::ICarsCollection>()->IsCollected(0));
}

// A whole life on the server clock: two cars bought through the purchaser, the first upgrade paid,
// waited out and taken, and the first house bought once its wait is over.
class CollectionsWholeGameTest : public Testing::NewLifeTest {
protected:
    // Bound as an instance, so Time->Advance in the test moves the very clock that the game reads.
    void BeforeStart() override { Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Time); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Game->Tick();
        }
    }

    std::shared_ptr<Testing::SteppedServerTime> Time = std::make_shared<Testing::SteppedServerTime>();
};

// The steps build on one another: the upgrade needs its car and the coins left over from buying
// it, and the save at the end counts what the earlier steps collected.
TEST_F(CollectionsWholeGameTest, CarsAnUpgradeAndTheFirstHouse) {
    using namespace GameCollection;
    const auto cars = Resolve<CarsCollection>();
    const auto coins = Resolve<GameCore::Balance>();
    const auto tickets = Resolve<Tickets::TicketsBalance>();
    const auto purchaser = Resolve<SoftCurrencyPurchaser>();
    const ItemPtr first = cars->GetItem("CarsCollection1");
    const ItemPtr second = cars->GetItem("CarsCollection2");
    const ItemPtr upgrade = cars->GetItem("CarsCollectionUpgrade1");

    // Covers exactly the first car and its upgrade, so after the car is bought the balance must
    // equal the price of the upgrade.
    coins->Set(first->GetBuyCost() + upgrade->GetBuyCost());
    // One ticket short: the purchase must be refused and the car must stay Idle. Adding the
    // missing ticket then makes the sum exact, and the purchase leaves 0.
    tickets->Set(second->GetTicketsCost() - 1);
    EXPECT_FALSE(purchaser->PurchaseForTickets(second));
    EXPECT_EQ(second->GetStatus(), Status::Idle);
    tickets->Add(1);
    ASSERT_TRUE(purchaser->PurchaseForCoins(first));
    ASSERT_TRUE(purchaser->PurchaseForTickets(second));
    EXPECT_EQ(tickets->Value(), 0u);
    EXPECT_EQ(coins->Value(), upgrade->GetBuyCost());

    // A business that needs the first car's upgrade stays closed until the upgrade is taken.
    const auto requirements = Resolve<BusinessSystem::BusinessRequirementsResolver>();
    const BusinessSystem::BusinessRequirements needsFirstUpgrade{1};
    EXPECT_FALSE(requirements->IsFullFilled(needsFirstUpgrade));

    // Paying just starts the wait. The upgrade counts as collected after Take further down, and
    // the business requirement opens with it.
    ASSERT_TRUE(Resolve<CarCooldownActivator>()->ActivateForCoins(*upgrade));
    const auto cooldown = Resolve<CarCooldown>();
    // Moves the clock by exactly the length of the cooldown, so the remaining time must be zero
    // and not merely small. The frames after it let the game notice.
    Time->Advance(std::chrono::duration<double>(upgrade->Cooldown()).count());
    Frames(2);
    EXPECT_EQ(cooldown->GetRemainingTime(), platform::TimeSpan::zero());
    // A bare object carries the take button in place of the whole dialog. The component is added
    // by hand, so it is given its services through InjectFrom before it is used.
    auto* dialog = Game->Engine().GetScenes().GetActiveScene().CreateObject("UpgradeDialog");
    auto* take = dialog->AddComponent<TakeUpgradedCarButtonBehaviour>();
    take->InjectFrom(Game->Game->GetContexts().Project());
    // The button is given the car and not the upgrade; Take then collects the upgrade that belongs
    // to this car.
    take->SetItem(first);
    // Read before Take, so the comparison below shows what this one upgrade has added.
    const std::uint32_t stars = Resolve<MetaIntegration::StarsBalance>()->Value();
    take->Take();
    EXPECT_TRUE(upgrade->IsCollected());
    EXPECT_FALSE(cooldown->InProgress());
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), stars + upgrade->Stars());
    EXPECT_TRUE(requirements->IsFullFilled(needsFirstUpgrade));
    Frames(10);
    EXPECT_FALSE(Resolve<Transfer>()->IsGarageSceneOpened()) << "the garage waits for the art bundle";

    // The house card starts the first house's wait; once over, the house is for sale.
    const auto houses = Resolve<SimpleCollection>();
    const auto house = houses->GetHouses().front();
    const auto houseCooldown = Resolve<HouseCooldown>();
    houseCooldown->StartTimer(house->Cooldown());
    Time->Advance(std::chrono::duration<double>(house->Cooldown()).count());
    Frames(1);
    ASSERT_FALSE(houseCooldown->HasRemainTime());
    // Once the time is over, the test itself stops the timer and makes the house Active, and then
    // buys it.
    houseCooldown->Stop();
    house->SetState(SimpleItemState::Active);
    // Exactly the price, so the purchase must bring the balance down to zero.
    coins->Set(house->Cost());
    ASSERT_TRUE(Resolve<HouseBuyer>()->Buy(house, false));
    EXPECT_EQ(coins->Value(), ProjectUtils::BigNumber::Zero);
    EXPECT_TRUE(Resolve<GameCore::Guard>()->IsAvailable("HouseCollection"));

    // A letter or a store item that names a car or the yacht hands it over.
    const auto rewards = Resolve<RewardSystem::RewardConsumer>();
    // The consumer is given just a name and finds the right collection by it: the car goes to the
    // cars, and the yacht to the collection that also holds the houses.
    rewards->Consume(RewardSystem::ItemReward("CarsCollection3"));
    rewards->Consume(RewardSystem::ItemReward("Yacht"));
    EXPECT_TRUE(cars->IsCollected("CarsCollection3"));
    EXPECT_TRUE(houses->IsCollected("Yacht"));
    EXPECT_TRUE(Resolve<GameCore::Guard>()->IsAvailable("YachtCollection"));

    const auto processor = Resolve<SaveSystem::SaveProcessor>();
    processor->Save();
    // The writes may still be running when Save returns, so the files are read after waiting for
    // them; otherwise the load below could find an older state.
    processor->WaitForWrites();
    // A storage object of its own reads the same folder, so the checks are made on what reached
    // the disk and not on the game's memory.
    const SaveSystem::Json saved = SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    const SaveSystem::Json& items = saved["SimpleCollection"]["Items"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["Name"], "Yacht");
    EXPECT_EQ(items[1]["Name"], house->Name());
    EXPECT_EQ(items[1]["Status"], "Completed");
    EXPECT_EQ(items[2]["Status"], "Cooldown");
    EXPECT_EQ(saved["CollectionsState"]["HousesCollectionUnlocked"], true);
    // Cars and upgrades share one list: CarsCollection1, CarsCollection2, CarsCollection3 and
    // CarsCollectionUpgrade1 make 4 entries.
    EXPECT_EQ(saved["CarsCollection"]["Items"].size(), 4u);
}

}  // namespace
}  // namespace ProjectUtils
