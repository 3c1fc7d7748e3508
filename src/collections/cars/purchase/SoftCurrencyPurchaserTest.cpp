/*
 * Tests buying, selling and rewarding cars with real balances, a real activator and a real
 * dispatcher. A recording handler writes what the dispatcher reports into a journal, and the
 * big-win handler feeds a pot, so each test can check the money, the car's status, the listeners
 * and the pot together.
 */
#include "collections/cars/purchase/SoftCurrencyPurchaser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/cars/purchase/BigWinCollectionHandler.h"
#include "collections/cars/purchase/CarsRewardCollection.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "di/Container.h"

namespace GameCollection {
namespace {

using ProjectUtils::BigNumber;

class SoftCurrencyPurchaserTest : public testing::Test {
protected:
    // The body runs after all member initialisers, so the dispatcher, the journal and the pot
    // exist here although they are declared further down.
    SoftCurrencyPurchaserTest() {
        Dispatcher->AddHandler(std::make_shared<Testing::RecordingHandler>("h", Journal));
        Dispatcher->AddHandler(std::make_shared<BigWinCollectionHandler>(Pot));
    }

    ItemPtr Car(const std::string& name) const { return Cars->GetItem(name); }

    std::vector<std::string> Journal;
    // Members are initialised in the order they are declared: the collection and dispatcher must
    // stay above the activator, and the activator and both balances above the purchaser, which
    // take them as arguments.
    std::shared_ptr<CarsCollection> Cars = Testing::SmallCollection();
    std::shared_ptr<CollectionDispatcher> Dispatcher = std::make_shared<CollectionDispatcher>();
    std::shared_ptr<CarsCollectionActivator> Activator =
        std::make_shared<CarsCollectionActivator>(Cars, Dispatcher, nullptr);
    std::shared_ptr<Tickets::TicketsBalance> TicketsBalance = std::make_shared<Tickets::TicketsBalance>();
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    // The pot takes 0.01 of a price and starts at zero, so any coins paid show in its value.
    std::shared_ptr<SlotsIntegration::BigWin> Pot =
        std::make_shared<SlotsIntegration::BigWin>(0.01, std::vector<BigNumber>{BigNumber::Zero});
    SoftCurrencyPurchaser Purchaser{Activator, TicketsBalance, Coins};
};

TEST_F(SoftCurrencyPurchaserTest, ACarForFiveOfSevenTicketsLeavesTwo) {
    TicketsBalance->Set(7);
    EXPECT_TRUE(Purchaser.HasEnoughTickets(*Car("CarsCollection1")));
    EXPECT_TRUE(Purchaser.PurchaseForTickets(Car("CarsCollection1")));
    EXPECT_EQ(TicketsBalance->Value(), 2u);
    EXPECT_TRUE(Car("CarsCollection1")->IsCollected());
    // The number at the end of an entry is the source: 0 for coins, 1 for tickets, 2 for a reward.
    EXPECT_EQ(Journal, std::vector<std::string>{"h collected CarsCollection1 1"});
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber::Zero) << "tickets feed no pot";
}

TEST_F(SoftCurrencyPurchaserTest, ACarForCoinsFeedsThePot) {
    Coins->Set(BigNumber(1500));
    EXPECT_TRUE(Purchaser.PurchaseForCoins(Car("CarsCollection1")));
    // The car costs 1000 coins: 1500 - 1000 = 500.
    EXPECT_EQ(Coins->Value(), BigNumber(500));
    EXPECT_EQ(Journal, std::vector<std::string>{"h collected CarsCollection1 0"});
    // 1000 * 0.01 = 10.
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber(10)) << "a share of the 1000 coins";
}

// A spend that cannot be paid must not hand out the car, nor may a car be bought twice.
TEST_F(SoftCurrencyPurchaserTest, TooFewCoinsOrTicketsOrAnOwnedCarBuyNothing) {
    // Both balances are one short of the price: 999 of 1000 coins and 4 of 5 tickets.
    Coins->Set(BigNumber(999));
    TicketsBalance->Set(4);
    EXPECT_FALSE(Purchaser.HasEnoughCoins(*Car("CarsCollection1")));
    EXPECT_FALSE(Purchaser.PurchaseForCoins(Car("CarsCollection1")));
    EXPECT_FALSE(Purchaser.PurchaseForTickets(Car("CarsCollection1")));
    EXPECT_EQ(Car("CarsCollection1")->GetStatus(), Status::Idle);
    EXPECT_EQ(Coins->Value(), BigNumber(999));
    EXPECT_EQ(TicketsBalance->Value(), 4u);

    // The car is now owned without any money spent. The journal is cleared after it, so the check
    // for an empty journal below covers the refused purchases alone.
    Activator->Collect(Car("CarsCollection1"), Source::Reward);
    Journal.clear();
    // More than enough of both, so that only the owned car can be the reason for the refusal.
    Coins->Set(BigNumber(5000));
    TicketsBalance->Set(50);
    EXPECT_FALSE(Purchaser.PurchaseForCoins(Car("CarsCollection1")));
    EXPECT_FALSE(Purchaser.PurchaseForTickets(Car("CarsCollection1")));
    EXPECT_EQ(Coins->Value(), BigNumber(5000));
    EXPECT_EQ(TicketsBalance->Value(), 50u);
    EXPECT_TRUE(Journal.empty());
    EXPECT_FALSE(Purchaser.PurchaseForCoins(nullptr));
}

TEST_F(SoftCurrencyPurchaserTest, ASoldCarPaysHalfBackAndCanBeBoughtAgain) {
    EXPECT_FALSE(Purchaser.Sell(Car("CarsCollection1"))) << "not collected";
    EXPECT_EQ(Coins->Value(), BigNumber::Zero);
    // Got as a reward, so the balance is still zero and the 500 coins below can only come from the
    // sale.
    Activator->Collect(Car("CarsCollection1"), Source::Reward);
    EXPECT_TRUE(Purchaser.Sell(Car("CarsCollection1")));
    EXPECT_EQ(Coins->Value(), BigNumber(500));
    // Sold is a status of its own, not a return to Idle, and it does not block a new purchase.
    EXPECT_EQ(Car("CarsCollection1")->GetStatus(), Status::Sold);
    TicketsBalance->Set(5);
    EXPECT_TRUE(Purchaser.PurchaseForTickets(Car("CarsCollection1")));
    // Only the last entry is compared, as the reward and the sale come before it in the journal.
    EXPECT_EQ(Journal.back(), "h collected CarsCollection1 1");
}

TEST_F(SoftCurrencyPurchaserTest, ARewardCollectsItsCarAsAReward) {
    di::Container container;
    // The reward collection resolves the activator from the container at each grant, so it has to
    // be bound before the first Collect.
    container.Bind<CarsCollectionActivator>().FromInstance(Activator);
    CarsRewardCollection rewards(Cars, container);
    EXPECT_FALSE(rewards.IsCollected("CarsCollection2"));
    rewards.Collect("CarsCollection2");
    // An unknown name is ignored: the journal below holds the one entry for the known car.
    rewards.Collect("NoSuchCar");
    EXPECT_TRUE(rewards.IsCollected("CarsCollection2"));
    EXPECT_EQ(Journal, std::vector<std::string>{"h collected CarsCollection2 2"});
    EXPECT_EQ(Pot->GetCurrentValue(), BigNumber::Zero);
}

}  // namespace
}  // namespace GameCollection
