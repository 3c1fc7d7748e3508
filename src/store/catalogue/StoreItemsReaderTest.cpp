/*
 * Feeds small tables through StoreItemsReader and checks which rows are kept, what items and
 * products they turn into, and whether the reader calls the table whole. All tests but the last go
 * through ReadTable, which makes a new reader for each table, so neither section nor entries pass
 * from one table to the next. The last test shares one reader between tables by way of the remote
 * validator, which has to clear it after each check. Row order matters throughout: an empty
 * Section cell takes the section of the rows above it.
 */
#include "store/catalogue/StoreItemsReader.h"

#include <gtest/gtest.h>

#include <string>

#include "rewards/model/BoosterReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/StarsReward.h"
#include "store/catalogue/BundleItem.h"
#include "store/catalogue/Library.h"
#include "store/catalogue/RewardColumnReader.h"
#include "store/catalogue/StoreItemsRemoteBalanceValidator.h"

namespace StoreItems {
namespace {

using RewardSystem::RewardAs;

struct Read {
    bool Whole = false;
    // Holds no items until ReadTable assigns the library built from the reader's list.
    Library Items{{}};
    std::vector<StoreItemsIntegration::ProductDefinition> Products;
};

// Puts the six-column header in front of the rows, so a row must follow that column order and
// bring its own line break. The items and products are taken out before the local reader goes
// away.
Read ReadTable(const std::string& rows) {
    StoreItemsReader reader(RewardColumnReader::Installed(), "com.test.game", false);
    const ProjectUtils::CSVTable table("Name,Section,Reward,StoreID,Price,Platform\n" + rows, ',');
    Read result;
    result.Whole = reader.Read(table);
    result.Items = Library(reader.GetItems());
    result.Products = reader.GetProducts();
    return result;
}

TEST(StoreItemsReaderTest, ARowForAnotherPlatformIsSkippedButItsSectionHolds) {
    const Read read = ReadTable(
        "OnlyIos,Stars,5,,100,iPhone\n"
        "Later,,7,,100,\n"
        "Droid,Coins,10,,,Android\n");
    // Being meant for another platform is not a rejection, so the table still counts as whole.
    EXPECT_TRUE(read.Whole);
    EXPECT_FALSE(read.Items.HasItem("OnlyIos"));
    const ItemPtr later = read.Items.GetItem("Later");
    ASSERT_TRUE(later);
    // The section comes from the skipped OnlyIos row: the reader notes a section before it drops
    // the row for its platform.
    EXPECT_EQ(later->Section(), "Stars");
    ASSERT_TRUE(RewardAs<RewardSystem::StarsReward>(later->Reward()));
    EXPECT_EQ(RewardAs<RewardSystem::StarsReward>(later->Reward())->Count(), 7u);
    // The reward carries the name of its item as its action.
    EXPECT_EQ(RewardAs<RewardSystem::StarsReward>(later->Reward())->Action(), "Later");
    // An empty price is not a negative one, so this row is kept as well.
    EXPECT_TRUE(read.Items.HasItem("Droid"));
}

TEST(StoreItemsReaderTest, ASectionWithoutAReaderKeepsItsRowsWithAnEmptyReward) {
    const Read read = ReadTable("Thing,Unheard,whatever,,5,\n");
    EXPECT_TRUE(read.Whole);
    const ItemPtr item = read.Items.GetItem("Thing");
    ASSERT_TRUE(item);
    // Compares pointers: the item must hold the shared empty instance, not just some reward
    // without content.
    EXPECT_EQ(item->Reward(), RewardSystem::EmptyReward::Instance());
    EXPECT_FALSE(item->IsNonConsumable());
}

TEST(StoreItemsReaderTest, PricesDecideBetweenCoinsPaidAndObsoleteItems) {
    const Read read = ReadTable(
        "Coins0,Coins,100,,0,\n"
        "Coins1000,,100,,1000,\n"
        "Paid,,100,coins.paid,4.99,\n"
        "Free,,100,coins.free,0,\n"
        "Garbled,,100,coins.garbled,abc,\n");
    // A price that is zero or cannot be read does not reject a row; only a negative one does.
    EXPECT_TRUE(read.Whole);
    // A coins row priced 0 is treated as paid everywhere else.
    EXPECT_FALSE(read.Items.GetItem("Coins0")->IsSoftCurrency());
    EXPECT_TRUE(read.Items.GetItem("Coins1000")->IsSoftCurrency());
    EXPECT_EQ(read.Items.GetItem("Coins1000")->SoftCurrencyPrice(), ProjectUtils::BigNumber(1000));
    // Five rows give three products, in row order. Coins0 is no coins item, but without a store id
    // it is no product either.
    ASSERT_EQ(read.Products.size(), 3u);
    EXPECT_EQ(read.Products[0].Name, "Paid");
    // The full id is the application id, a dot and the cell: "com.test.game" and "coins.paid".
    EXPECT_EQ(read.Products[0].GetCurrentStoreID(), "com.test.game.coins.paid");
    EXPECT_EQ(read.Products[0].OfflinePrice.ToString(), "4.99");
    EXPECT_FALSE(read.Products[0].IsObsolete);
    // Free (0) and Garbled (abc) have a store id but no usable price, so both are marked obsolete
    // and fall back to an offline price of 0.99.
    for (int i : {1, 2}) {
        EXPECT_TRUE(read.Products[i].IsObsolete) << read.Products[i].Name;
        EXPECT_EQ(read.Products[i].OfflinePrice.ToString(), "0.99") << read.Products[i].Name;
    }
}

// Kit stands above its members A and B, so bundles can be resolved only after every row has been
// read. One bad member drops the whole bundle: Unknown goes although A exists, and Self goes
// because it names itself.
TEST(StoreItemsReaderTest, BundlesResolveLaterMembersAndDropUnresolvableOnes) {
    const Read read = ReadTable(
        "Kit,Bundles,\"A\r\n\r\nB\n\",kit,4.99,\n"
        "Self,,Self,self,1.99,\n"
        "Unknown,,\"A\nNobody\",unknown,1.99,\n"
        "A,Coins,100,a,0.99,\n"
        "B,Boosters,Income,b,0.99,\n");
    EXPECT_FALSE(read.Whole);
    EXPECT_FALSE(read.Items.HasItem("Self"));
    EXPECT_FALSE(read.Items.HasItem("Unknown"));
    const ItemPtr kit = read.Items.GetItem("Kit");
    ASSERT_TRUE(kit && kit->AsBundle());
    // The cell "A\r\n\r\nB\n" splits into two names: both kinds of line break count and blank
    // lines are passed over.
    ASSERT_EQ(kit->AsBundle()->Items().size(), 2u);
    EXPECT_EQ(kit->AsBundle()->Items()[0]->Name(), "A");
    EXPECT_EQ(kit->AsBundle()->Items()[1]->Name(), "B");
    // Its unlimited booster member makes the kit non-consumable, and its product says so too.
    EXPECT_TRUE(kit->IsNonConsumable());
    // Products keep the row order and Kit is the first row, so the front one is its product.
    EXPECT_TRUE(read.Products.front().IsNonConsumable);
}

struct RowCase {
    const char* Row;
    bool Kept;
    // Looked at only when Kept is true.
    bool NonConsumable;
};

TEST(StoreItemsReaderTest, EachRowIsKeptOrRejectedByItsSectionsRule) {
    const RowCase cases[] = {
        {",Coins,100,,10,", false, false},
        {"Negative,Coins,100,,-1,", false, false},
        {"NoCoins,Coins,0,,10,", false, false},
        {"BadCoins,Coins,lots,,10,", false, false},
        {"HalfStar,Stars,1.5,,10,", false, false},
        {"ZeroTickets,Tickets,0,,10,", false, false},
        // A coins item is never non-consumable, whatever its reward.
        {"CoinsForEver,Chief,unlim,,10,", true, false},
        {"Tickets,Tickets,3,,10,", true, false},
        {"Months,LifeTime,6M,,10,", true, false},
        {"Years,LifeTime,2y,,10,", true, false},
        {"Days,LifeTime,30d,,10,", false, false},
        {"ChiefForEver,Chief,unlim,cf,10,", true, true},
        {"ChiefTwoHours,Chief,2h,ct,10,", true, false},
        {"ChiefZero,Chief,0h,,10,", false, false},
        {"HealthDay,Health,1d,,10,", true, false},
        {"Immortal,Immortal,unlim,im,10,", true, true},
        {"Car,HouseCollection,,car,10,", true, true},
        {"Dog,Pets,,dog,10,", true, false},
        {"NoAds,NoAds,,na,2.99,", true, true},
        {"EmptyOffer,Offers,,eo,2.99,", false, false},
        {"CoinsOffer,Offers,Tickets,,10,", false, false},
        {"CoinsBundle,Bundles,Tickets,,10,", false, false},
        {"EmptyBundle,Bundles,\"\n\r\n\",eb,2.99,", false, false},
    };
    // Each case gets a table of its own, so one rejection cannot hide another. The Tickets row in
    // front gives CoinsOffer and CoinsBundle a member that resolves, which leaves the missing
    // store id as the reason they are refused.
    for (const RowCase& c : cases) {
        const Read read = ReadTable(std::string("Tickets,Tickets,5,,10,\n") + c.Row + "\n");
        // The text before the first comma; empty for the row that has no name.
        const std::string name = std::string(c.Row).substr(0, std::string(c.Row).find(','));
        EXPECT_EQ(read.Whole, c.Kept) << c.Row;
        // The case called Tickets shares its name with the row in front, so a lookup would succeed
        // even if the case's own row were lost. Whole alone covers it.
        if (c.Kept && !name.empty() && name != "Tickets") {
            ASSERT_TRUE(read.Items.HasItem(name)) << c.Row;
            EXPECT_EQ(read.Items.GetItem(name)->IsNonConsumable(), c.NonConsumable) << c.Row;
        }
    }
}

TEST(StoreItemsReaderTest, RewardsOfTheSectionsAreTheOnesTheirRowsName) {
    const Read read = ReadTable(
        "Coins,Coins,1500,,10,\n"
        "Months,LifeTime,6M,,10,\n"
        "Years,,2y,,10,\n"
        "Chief1,Chief,2h,,10,\n");
    ASSERT_TRUE(read.Whole);
    EXPECT_EQ(RewardAs<RewardSystem::CoinsReward>(read.Items.GetItem("Coins")->Reward())->Value(),
              ProjectUtils::BigNumber(1500));
    EXPECT_DOUBLE_EQ(RewardAs<RewardSystem::LifeTimeReward>(read.Items.GetItem("Months")->Reward())->Value(),
                     6.0);
    // The value counts months, so 2y becomes 2 * 12 = 24, while 6M above stays 6.
    EXPECT_DOUBLE_EQ(RewardAs<RewardSystem::LifeTimeReward>(read.Items.GetItem("Years")->Reward())->Value(),
                     24.0);
    const auto chief = RewardAs<RewardSystem::BoosterReward>(read.Items.GetItem("Chief1")->Reward());
    ASSERT_TRUE(chief);
    // The Chief section grants a booster that goes by another name than the section.
    EXPECT_EQ(chief->Booster(), "Business");
    EXPECT_EQ(chief->Duration(), ProjectUtils::Duration::Hours(2));
    EXPECT_TRUE(chief->IncombustibleFlag());
}

TEST(StoreItemsReaderTest, ALaterRowOfTheSameNameWinsLookupsAndBothStayListed) {
    const Read read = ReadTable(
        "Twin,Tickets,1,,10,\n"
        "Twin,,2,,10,\n");
    EXPECT_TRUE(read.Whole);
    EXPECT_EQ(read.Items.Count(), 2u);
    EXPECT_EQ(read.Items.GetItems("Tickets").size(), 2u);
    // Compares pointers: the list is in row order, so index 1 is the second Twin, the one a lookup
    // must return.
    EXPECT_EQ(read.Items.GetItem("Twin"), read.Items.GetItems("Tickets")[1]);
}

TEST(StoreItemsReaderTest, TheCheckOfADownloadFailsOnAnyRejectedRowAndLeavesNothingBehind) {
    const char* const bad[] = {
        ",Coins,100,,10\n",
        "Minus,Coins,100,,-5\n",
        "Reward,Stars,none,,10\n",
        "Kit,Bundles,Missing,kit,1.99\n",
        "Offer,Offers,Coins,,10\n",
        // Tickets packs are needed: the tickets reward's icons come from them.
        "",
    };
    // One reader serves all the tables here, so entries left by one check would show up in the
    // next.
    auto reader = std::make_shared<StoreItemsReader>(RewardColumnReader::Installed(), "app", false);
    StoreItemsRemoteBalanceValidator validator(reader, "Store");
    EXPECT_EQ(validator.FileName(), "Store");
    for (const char* row : bad) {
        // These tables have no Platform column, and the reader takes them without it. For the
        // empty entry the Pack row is left out too: every row is then good, and the check fails
        // only because no tickets pack is sold.
        const auto table = std::make_shared<const ProjectUtils::CSVTable>(
            std::string("Name,Section,Reward,StoreID,Price\nCoins,Coins,100,,10\n") + row +
                (*row ? "Pack,Tickets,5,pack,0.99\n" : ""),
            ',');
        EXPECT_FALSE(validator.Validate(table)) << row;
        EXPECT_TRUE(reader->GetItems().empty()) << row;
    }
    const auto good = std::make_shared<const ProjectUtils::CSVTable>(
        "Name,Section,Reward,StoreID,Price\nCoins,Coins,100,,10\nPack,Tickets,5,pack,0.99\n", ',');
    // Passes on the reader that has just refused six tables, so no refusal carries over.
    EXPECT_TRUE(validator.Validate(good));
    // A missing table is refused before the reader is touched.
    EXPECT_FALSE(validator.Validate(nullptr));
}

}  // namespace
}  // namespace StoreItems
