/*
 * Checks the catalogue from text to lookup: the reader on small tables written in the tests, the
 * validator, the effect by age, the library, and last the game's own table. Most tests go through
 * ReadTable, which puts the header before the given rows, runs a new reader and returns the
 * services together with the reader's verdict. Cases are kept in tables of inputs and expected
 * values, with a label in the message to tell which one failed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "collections/welfare/catalogue/Effect.h"
#include "collections/welfare/catalogue/ItemsReader.h"
#include "collections/welfare/catalogue/Library.h"
#include "collections/welfare/catalogue/WelfareRemoteBalanceValidator.h"
#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "engine/resources/Resources.h"
#include "values/CSVTable.h"

namespace WelfareItems {
namespace {

constexpr const char* Header = "Name,Section,Category,Cost,Cooldown,Age,Effect\n";

// The header is added here, so the cases hold data rows alone and their cells must follow its
// column order.
std::shared_ptr<const ProjectUtils::CSVTable> Table(const std::string& rows) {
    return std::make_shared<ProjectUtils::CSVTable>(Header + rows, ',');
}

struct ReadResult {
    std::vector<ItemPtr> Items;
    bool AllRead = false;
};

// A new reader for each call keeps one case's section, category and effect out of the next.
ReadResult ReadTable(const std::string& rows) {
    ReadResult result;
    ItemsReader reader(Table(rows));
    result.AllRead = reader.Read(result.Items);
    return result;
}

TEST(WelfareItemsReaderTest, PointsBelowAServiceFormItsEffectByAge) {
    const ReadResult read = ReadTable(
        "Health1,Main,Health,120,3,0,5\n"
        ",,,,,40,8\n"
        ",,,,,60,12\n");
    ASSERT_TRUE(read.AllRead);
    ASSERT_EQ(read.Items.size(), 1u);
    const Item& item = *read.Items[0];
    EXPECT_EQ(item.Name(), "Health1");
    EXPECT_EQ(item.Section(), "Main");
    EXPECT_EQ(item.Category(), "Health");
    EXPECT_EQ(item.Cost(), ProjectUtils::BigNumber(120));
    EXPECT_EQ(item.Cooldown(), 3u);
    // The ages lie on both sides of each point: 39 still gives the 5 of age 0, 40 gives 8, 59
    // still 8, and 99 keeps the 12 of the last point.
    const struct {
        std::uint32_t Age;
        double Effect;
    } cases[] = {{0, 5}, {39, 5}, {40, 8}, {45, 8}, {59, 8}, {60, 12}, {99, 12}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(item.GetEffect(c.Age), c.Effect) << "age " << c.Age;
    }
}

// The two cells fall back separately: Health1 leaves out its category, Happiness1 its section,
// Health2 both. Health2 gets the category Health from Health1, which had itself taken it from
// VideoHealth, so a repeated value is passed on down the table.
TEST(WelfareItemsReaderTest, AnEmptySectionOrCategoryRepeatsTheServiceAbove) {
    const ReadResult read = ReadTable(
        "VideoHealth,Video,Health,0,1,0,5\n"
        "Health1,Main,,100,2,0,3\n"
        "Health2,,,200,4,0,6\n"
        "Happiness1,,Happiness,50,0,0,2\n");
    ASSERT_TRUE(read.AllRead);
    ASSERT_EQ(read.Items.size(), 4u);
    EXPECT_EQ(read.Items[1]->Category(), "Health");
    EXPECT_EQ(read.Items[2]->Section(), "Main");
    EXPECT_EQ(read.Items[2]->Category(), "Health");
    EXPECT_EQ(read.Items[3]->Section(), "Main");
    EXPECT_EQ(read.Items[3]->Category(), "Happiness");
}

// Each case has at least one dropped row, so the verdict is false throughout, while Kept shows
// that good rows after a bad one are still read.
TEST(WelfareItemsReaderTest, RowsThatCannotBeReadAreDroppedAndReported) {
    const struct {
        const char* What;
        std::string Rows;
        std::vector<std::string> Kept;
    } cases[] = {
        {"a first row without section",
         "Health1,,Health,100,2,0,3\nHealth2,Main,Health,200,4,0,6\n",
         {"Health2"}},
        {"a first row without category", "Health1,Main,,100,2,0,3\n", {}},
        {"a named row with a bad cost",
         "Health1,Main,Health,lots,2,0,3\nHealth2,Main,Health,200,4,0,6\n",
         {"Health2"}},
        // A dropped row is no service to repeat: the next one has no section either.
        {"a row after a dropped first row", "Health1,Main,Health,lots,2,0,3\nHealth2,,,200,4,0,6\n", {}},
        {"a negative cooldown", "Health1,Main,Health,100,-2,0,3\n", {}},
        {"an effect that is no number", "Health1,Main,Health,100,2,0,much\n", {}},
        {"a point before any service", ",,,,,40,8\nHealth1,Main,Health,100,2,0,3\n", {"Health1"}},
        {"a point without an age", "Health1,Main,Health,100,2,0,3\n,,,,,,8\n", {"Health1"}},
    };
    for (const auto& c : cases) {
        const ReadResult read = ReadTable(c.Rows);
        EXPECT_FALSE(read.AllRead) << c.What;
        std::vector<std::string> names;
        for (const ItemPtr& item : read.Items) {
            names.push_back(item->Name());
        }
        EXPECT_EQ(names, c.Kept) << c.What;
    }
}

// A downloaded table is taken only whole: one row the reader drops refuses it.
TEST(WelfareRemoteBalanceValidatorTest, PassesOnlyATableWhoseEveryRowReads) {
    WelfareRemoteBalanceValidator validator("Welfare");
    EXPECT_EQ(validator.FileName(), "Welfare");
    EXPECT_TRUE(validator.Validate(Table("Health1,Main,Health,100,2,0,3\n,,,,,40,8\n")));
    EXPECT_FALSE(
        validator.Validate(Table("Health1,Main,Health,lots,2,0,3\nHealth2,Main,Health,200,4,0,6\n")));
    EXPECT_FALSE(validator.Validate(Table("Health1,Main,Health,100,2,0,3\n,,,,,,8\n")));
    // The reader accepts a missing table as an empty one, so this refusal is the validator's own.
    EXPECT_FALSE(validator.Validate(nullptr));
    EXPECT_THROW(WelfareRemoteBalanceValidator(""), std::invalid_argument);
}

// The bad point at 40 is skipped, so age 45 still gets the 3 from age 0. The point at 60 joins the
// same service, since a dropped point does not end it.
TEST(WelfareItemsReaderTest, ABadPointAfterAServiceLeavesItsEffectAsItWas) {
    const ReadResult read = ReadTable(
        "Health1,Main,Health,100,2,0,3\n"
        ",,,,,40,x\n"
        ",,,,,60,9\n");
    EXPECT_FALSE(read.AllRead);
    ASSERT_EQ(read.Items.size(), 1u);
    EXPECT_DOUBLE_EQ(read.Items[0]->GetEffect(45), 3);
    EXPECT_DOUBLE_EQ(read.Items[0]->GetEffect(60), 9);
}

// The first table has a header and no rows; the second has no header either.
TEST(WelfareItemsReaderTest, AnEmptyOrMissingTableGivesNoServices) {
    EXPECT_TRUE(ReadTable("").Items.empty());
    ItemsReader reader(std::make_shared<ProjectUtils::CSVTable>("", ','));
    EXPECT_TRUE(reader.Read().empty());
}

// Age 17 is below the first point, 18, and gets 0. Adding 30 leaves 29 at 4.0, and the effect may
// also fall with age, here to 2.5.
TEST(WelfareEffectTest, AServiceWhoseFirstPointIsLaterGivesNothingBefore) {
    Effect effect(18, 4.0);
    EXPECT_DOUBLE_EQ(effect.GetValue(17), 0.0);
    EXPECT_DOUBLE_EQ(effect.GetValue(18), 4.0);
    effect.Add(30, 2.5);
    EXPECT_DOUBLE_EQ(effect.GetValue(29), 4.0);
    EXPECT_DOUBLE_EQ(effect.GetValue(30), 2.5);
}

// By category, Health lists three services: both rows named Health1 and VideoHealth; the section
// Main leaves the two. Categories come in order of first appearance, and the last row does not
// list Health again.
TEST(WelfareItemsLibraryTest, ALaterRowOfTheSameNameWinsByNameAndBothStayListed) {
    const ReadResult read = ReadTable(
        "Health1,Main,Health,100,2,0,3\n"
        "VideoHealth,Video,Health,0,1,0,5\n"
        "Happiness1,Main,Happiness,50,0,0,2\n"
        "Health1,Main,Health,900,2,0,3\n");
    const Library library(read.Items);
    EXPECT_EQ(library.GetItem("Health1")->Cost(), ProjectUtils::BigNumber(900));
    EXPECT_EQ(library.GetItems("Health").size(), 3u);
    EXPECT_EQ(library.GetItems("Health", "Main").size(), 2u);
    EXPECT_EQ(library.GetItems("Health", "Video").front()->Name(), "VideoHealth");
    // An unknown category gives an empty list and an unknown name a null pointer, so a caller must
    // test the pointer before using it.
    EXPECT_TRUE(library.GetItems("Pets").empty());
    EXPECT_EQ(library.GetItem("Nothing"), nullptr);
    EXPECT_EQ(library.GetCategories(), (std::vector<std::string>{"Health", "Happiness"}));
}

// The game's own table: every row reads, and the services the game names are there.
TEST(WelfareItemsLibraryTest, TheBuiltInTableReadsWhole) {
    const ProjectUtils::BalanceLoader loader(std::make_shared<engine::Resources>(LIFESIM_DATA_DIR));
    ItemsReader reader(loader.LoadCSV(ProjectUtils::BalanceConfigurator::Welfare));
    std::vector<ItemPtr> items;
    // A fatal check: the lookups below would mean little on a table read in part.
    ASSERT_TRUE(reader.Read(items));
    const Library library(items);
    for (const char* name : {"VideoHealth", "VideoHappiness", "Health1", "Happiness1"}) {
        EXPECT_TRUE(library.HasItem(name)) << name;
    }
    for (const std::string category : {"Health", "Happiness"}) {
        // The size is asserted because front() on the next line needs a list that is not empty.
        ASSERT_EQ(library.GetItems(category, "Video").size(), 1u) << category;
        EXPECT_EQ(library.GetItems(category, "Video").front()->Name(), "Video" + category);
        EXPECT_GE(library.GetItems(category, "Main").size(), 3u) << category;
        // Dearer services give more, so a richer life can keep up with an older body.
        const auto main = library.GetItems(category, "Main");
        // Comparing neighbours is enough to prove the whole list rises. The comparison is strict,
        // so two services of equal price or equal effect at age 17 fail, and so does a row placed
        // out of order.
        for (std::size_t i = 1; i < main.size(); ++i) {
            EXPECT_GT(main[i]->Cost(), main[i - 1]->Cost()) << main[i]->Name();
            EXPECT_GT(main[i]->GetEffect(17), main[i - 1]->GetEffect(17)) << main[i]->Name();
        }
    }
}

}  // namespace
}  // namespace WelfareItems
