/*
 * Follows car data from CSV text to finished cars: the reader, the time span parser it relies on,
 * the validator built on it, and last the game's own table. The local Read helper returns the cars
 * together with the flag for dropped rows, so a test can see both which rows survived and whether
 * a loss was reported. Where the split into base and upgraded cars matters, the list goes on to
 * CarsCollection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/CollectionInstaller.h"
#include "collections/cars/catalogue/CarsCollectionRemoteBalanceValidator.h"
#include "collections/cars/catalogue/ItemsReader.h"
#include "collections/cars/catalogue/TimeSpanReader.h"
#include "collections/cars/model/CarsCollection.h"
#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "engine/resources/Resources.h"
#include "values/CSVTable.h"

namespace GameCollection {
namespace {

using namespace std::chrono;
using platform::TimeSpan;
using ProjectUtils::BigNumber;

// The rows in the tests below list their values in this order; the line break ends the caption row
// so that data can be appended directly.
constexpr const char* SixCaptions = "Name,Cost,Tickets,Upgrade,Stars,Cooldown\n";

std::shared_ptr<const ProjectUtils::CSVTable> Table(const std::string& text) {
    return std::make_shared<ProjectUtils::CSVTable>(text, ',');
}

struct ReadResult {
    std::vector<ItemPtr> Items;
    bool AllRead = false;
};

// With the default multiplier a car sells for half its cost, which is where the 500 for a cost of
// 1000 comes from.
ReadResult Read(const std::string& text, double multiplier = 0.5) {
    ReadResult result;
    ItemsReader reader(Table(text), multiplier);
    result.AllRead = reader.Read(result.Items);
    return result;
}

TEST(CarsItemsReaderTest, ARowOfTheSixCaptionsGivesABaseCar) {
    const ReadResult read =
        Read(std::string(SixCaptions) + "CarsCollection1,1000,5,CarsCollectionUpgrade1,0,00:00:00\n");
    ASSERT_TRUE(read.AllRead);
    // A fatal check, since Items[0] on an empty vector would be undefined behaviour.
    ASSERT_EQ(read.Items.size(), 1u);
    const Item& car = *read.Items[0];
    EXPECT_EQ(car.Name(), "CarsCollection1");
    EXPECT_EQ(car.GetBuyCost(), BigNumber(1000));
    EXPECT_EQ(car.GetSellCost(), BigNumber(500));
    EXPECT_EQ(car.GetTicketsCost(), 5u);
    EXPECT_EQ(car.UpgradedItemName(), std::optional<std::string>("CarsCollectionUpgrade1"));
    EXPECT_EQ(car.GetStatus(), Status::Idle);
    // Stars and cooldown show up here as the text of the cells, although they were also read into
    // fields. The other four captions are absent.
    EXPECT_EQ(car.GetProperties(), (Item::PropertyMap{{"Stars", "0"}, {"Cooldown", "00:00:00"}}));
}

TEST(CarsItemsReaderTest, AnEmptyUpgradeMakesAnUpgradedCar) {
    const ReadResult read = Read(std::string(SixCaptions) + "CarsCollectionUpgrade1,5000,10,,3,01:30:00\n");
    ASSERT_EQ(read.Items.size(), 1u);
    EXPECT_FALSE(read.Items[0]->UpgradedItemName().has_value());
    EXPECT_EQ(read.Items[0]->Stars(), 3u);
    EXPECT_EQ(read.Items[0]->Cooldown(), duration_cast<TimeSpan>(minutes(90)));
    // A car that names no upgrade is counted in the 3D collection.
    EXPECT_EQ(CarsCollection(read.Items).Get3DCollection().size(), 1u);
}

// Rows that do not read are left out; the rest are still appended, in order.
TEST(CarsItemsReaderTest, RowsThatDoNotReadAreLeftOut) {
    // Each bad row breaks a single rule. 4294967296 is one more than 32 unsigned bits can hold,
    // and 25 hours fail because hours end at 23 and longer spans need a day part.
    const struct {
        const char* Row;
        const char* Why;
    } cases[] = {
        {",1000,5,,0,00:00:00", "no name"},
        {"Bad,lots,5,,0,00:00:00", "a cost that is no number"},
        {"Bad,,5,,0,00:00:00", "no cost"},
        {"Bad,1000,-1,,0,00:00:00", "negative tickets"},
        {"Bad,1000,abc,,0,00:00:00", "tickets that are no number"},
        {"Bad,1000,4294967296,,0,00:00:00", "tickets beyond 32 bits"},
        {"Bad,1000,5,,0,soon", "a wait that is no time span"},
        {"Bad,1000,5,,0,25:00:00", "hours beyond a day"},
    };
    for (const auto& c : cases) {
        // The bad row stands between two good ones, so the test shows that reading goes on after
        // it and keeps the order.
        const ReadResult read = Read(std::string(SixCaptions) + "First,100,1,,0,00:00:00\n" + c.Row +
                                     "\nLast,200,2,,0,00:00:00\n");
        EXPECT_FALSE(read.AllRead) << c.Why;
        ASSERT_EQ(read.Items.size(), 2u) << c.Why;
        EXPECT_EQ(read.Items[0]->Name(), "First") << c.Why;
        EXPECT_EQ(read.Items[1]->Name(), "Last") << c.Why;
    }
}

// Stars are more lenient than tickets: the bad text "x" gives 0 stars without dropping the row,
// and remains visible as the property.
TEST(CarsItemsReaderTest, StarsThatDoNotReadAreNone) {
    const ReadResult read = Read(std::string(SixCaptions) + "CarsCollectionUpgrade1,5000,10,,x,00:00:00\n");
    ASSERT_TRUE(read.AllRead);
    ASSERT_EQ(read.Items.size(), 1u);
    EXPECT_EQ(read.Items[0]->Stars(), 0u);
    EXPECT_EQ(read.Items[0]->GetProperty("Stars"), std::optional<std::string_view>("x"));
}

// A missing column acts like an empty cell: neither car gets an upgrade name, so the 2D collection
// is empty and both cars land in the 3D one.
TEST(CarsItemsReaderTest, WithoutAnUpgradeColumnEveryCarIsUpgraded) {
    const ReadResult read = Read(
        "Name,Cost,Tickets,Stars,Cooldown\n"
        "CarsCollection1,1000,5,0,00:00:00\n"
        "CarsCollection2,2000,6,0,00:00:00\n");
    ASSERT_TRUE(read.AllRead);
    const CarsCollection collection(read.Items);
    EXPECT_TRUE(collection.Get2DCollection().empty());
    EXPECT_EQ(collection.Get3DCollection().size(), 2u);
}

// Values are found by caption, not by position, so "Power" may stand between the main columns
// without shifting them.
TEST(CarsItemsReaderTest, ExtraColumnsBecomePropertiesButTheMainOnesNever) {
    const ReadResult read = Read(
        "Name,Power,Cost,Tickets,Upgrade,Stars,Cooldown,Speed\n"
        "CarsCollection1,120,1000,5,CarsCollectionUpgrade1,0,00:00:00,180\n");
    ASSERT_EQ(read.Items.size(), 1u);
    const Item& car = *read.Items[0];
    EXPECT_EQ(car.GetProperty("Power"), std::optional<std::string_view>("120"));
    EXPECT_EQ(car.GetProperty("Speed"), std::optional<std::string_view>("180"));
    for (const char* main : {"Name", "Cost", "Tickets", "Upgrade"}) {
        EXPECT_FALSE(car.GetProperty(main).has_value()) << main;
        EXPECT_FALSE(ItemsReader::IsPropertiesKey(main)) << main;
    }
    // A caption the table does not have gives no value, not an empty text.
    EXPECT_FALSE(car.GetProperty("Colour").has_value());
}

TEST(CarsItemsReaderTest, TheSellCostFollowsTheMultiplier) {
    const std::string table = std::string(SixCaptions) + "CarsCollection1,1000,5,,0,00:00:00\n";
    EXPECT_EQ(Read(table, 1.0).Items[0]->GetSellCost(), BigNumber(1000));
    EXPECT_EQ(Read(table, 0.5).Items[0]->GetSellCost(), BigNumber(500));
}

// The table has no "Cooldown" column at all, which reads as empty text and leaves the wait at
// zero; only text that is present but malformed drops a row.
TEST(CarsItemsReaderTest, AnEmptyCooldownIsNoWait) {
    const ReadResult read = Read("Name,Cost,Tickets\nCarsCollection1,1000,5\n");
    ASSERT_TRUE(read.AllRead);
    ASSERT_EQ(read.Items.size(), 1u);
    EXPECT_EQ(read.Items[0]->Cooldown(), TimeSpan::zero());
}

// A lone number means days, and two parts mean hours and minutes. "1." and "1:" fail because a
// separator must be followed by a number, and "00:10:00." for the same reason. 10675199 is one day
// past the limit, while the row of nines is stopped by its digit count before the value can
// overflow. Blanks around the text are allowed, a minus sign is not.
TEST(CarsTimeSpanReaderTest, ReadsTheCommonForms) {
    const struct {
        const char* Text;
        std::optional<TimeSpan> Span;
    } cases[] = {
        {"00:00:00", TimeSpan::zero()},
        {"3", duration_cast<TimeSpan>(days(3))},
        {"02:30", duration_cast<TimeSpan>(hours(2) + minutes(30))},
        {"01:02:03", duration_cast<TimeSpan>(hours(1) + minutes(2) + seconds(3))},
        {"1.12:00:00", duration_cast<TimeSpan>(days(1) + hours(12))},
        {"00:00:01.5", duration_cast<TimeSpan>(milliseconds(1500))},
        {" 00:10:00 ", duration_cast<TimeSpan>(minutes(10))},
        {"", std::nullopt},
        {"-00:10:00", std::nullopt},
        {"24:00:00", std::nullopt},
        {"00:60:00", std::nullopt},
        {"00:00:60", std::nullopt},
        {"1.", std::nullopt},
        {"1:", std::nullopt},
        {"00:10:00.", std::nullopt},
        {"00:10:00.12345678", std::nullopt},
        {"10675199.00:00:00", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1h", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpanReader::Read(c.Text), c.Span) << '"' << c.Text << '"';
    }
}

TEST(CarsCollectionRemoteBalanceValidatorTest, ATableWithARowTheReaderDropsFails) {
    CarsCollectionRemoteBalanceValidator validator("CarsCollection");
    EXPECT_EQ(validator.FileName(), "CarsCollection");
    EXPECT_TRUE(validator.Validate(Table(std::string(SixCaptions) + "CarsCollection1,1000,5,,0,00:00:00\n")));
    // "five" is no ticket count, so the reader drops the row and the whole table is refused.
    EXPECT_FALSE(
        validator.Validate(Table(std::string(SixCaptions) + "CarsCollection1,1000,five,,0,00:00:00\n")));
    EXPECT_FALSE(validator.Validate(nullptr));
}

// The game's own table reads whole, with the names the rules refer to.
TEST(CarsItemsReaderTest, TheBuiltInTableLoadsWithNoRowLeftOut) {
    const ProjectUtils::BalanceLoader loader(std::make_shared<engine::Resources>(LIFESIM_DATA_DIR));
    const auto table = loader.LoadCSV(ProjectUtils::BalanceConfigurator::Collection);
    std::vector<ItemPtr> items;
    // Fatal, because the pair checks below mean little if rows are missing.
    ASSERT_TRUE(ItemsReader(table, CollectionInstaller::SellCostMultiplier).Read(items));
    EXPECT_TRUE(CarsCollectionRemoteBalanceValidator("CarsCollection").Validate(table));
    const CarsCollection collection(items);
    ASSERT_EQ(collection.Get2DCollection().size(), 10u);
    ASSERT_EQ(collection.Get3DCollection().size(), 10u);
    // Base and upgraded cars are paired by number, from CarsCollection1 with
    // CarsCollectionUpgrade1 up to 10. Renaming or removing either half in the table fails here.
    for (int i = 1; i <= 10; ++i) {
        const ItemPtr base = collection.GetItem("CarsCollection" + std::to_string(i));
        const ItemPtr upgrade = collection.GetItem("CarsCollectionUpgrade" + std::to_string(i));
        ASSERT_NE(base, nullptr) << i;
        ASSERT_NE(upgrade, nullptr) << i;
        // The link has to lead to the car of the same number, not just to some existing upgrade.
        EXPECT_EQ(base->UpgradedItemName(), upgrade->Name());
        EXPECT_GT(base->GetTicketsCost(), 0u) << base->Name();
        EXPECT_GT(upgrade->Stars(), 0u) << upgrade->Name();
        EXPECT_GT(upgrade->Cooldown(), TimeSpan::zero()) << upgrade->Name();
        EXPECT_GT(upgrade->GetBuyCost(), base->GetBuyCost()) << upgrade->Name();
        // Ties the table to SellCostMultiplier: twice the sell cost is the buy cost only while the
        // multiplier is one half.
        EXPECT_EQ(base->GetSellCost() * 2.0, base->GetBuyCost()) << base->Name();
    }
}

}  // namespace
}  // namespace GameCollection
