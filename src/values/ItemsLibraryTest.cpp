/*
 * Checks the record indexes ItemsLibrary, in its one-key and two-key forms over shared handles and
 * raw pointers, and Library, which holds records by value. A test builds its records first and
 * hands them to a library with a key getter, then compares lookups, counts and walk order. A
 * repeated key is the main point of difference: ItemsLibrary keeps the later record, the
 * constructor of Library throws, and AddItems replaces.
 */
#include "values/ItemsLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "values/ILibrary.h"
#include "values/Library.h"

namespace ProjectUtils {
namespace {

struct Record {
    std::string Name;
    std::string Key;
    std::string Category;
};
using RecordPtr = std::shared_ptr<const Record>;

RecordPtr R(std::string name, std::string key, std::string category = "") {
    return std::make_shared<const Record>(Record{std::move(name), std::move(key), std::move(category)});
}

// Takes a library or the plain vector from GetItems, since both can be walked as RecordPtr.
// Handles are dereferenced unchecked, so the range must hold no null record.
std::vector<std::string> Names(const auto& library) {
    std::vector<std::string> names;
    for (const RecordPtr& record : library) {
        names.push_back(record->Name);
    }
    return names;
}

TEST(ItemsLibraryTest, LaterRecordReplacesInPlace) {
    const std::vector<RecordPtr> records{R("A", "x"), R("B", "y"), R("C", "x")};
    const ItemsLibrary<RecordPtr, std::string> library(records, [](const RecordPtr& r) { return r->Key; });
    EXPECT_EQ(library.ItemsCount(), 2u);
    EXPECT_EQ(library.GetItem("x")->Name, "C");
    EXPECT_EQ(library.GetItem(std::string_view("y"))->Name, "B");
    // C takes over the slot of A instead of going to the end, so the walk gives C, B and not B, C.
    EXPECT_EQ(Names(library), (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(library.HasItem("x"));
}

TEST(ItemsLibraryTest, AbsentKeysGiveNothing) {
    const std::vector<RecordPtr> records{R("A", "x"), R("E", "")};
    const ItemsLibrary<RecordPtr, std::string> library(records, [](const RecordPtr& r) { return r->Key; });
    EXPECT_EQ(library.GetItem("z"), nullptr);
    // Keys differ by case: the record is under "x".
    EXPECT_FALSE(library.HasItem("X"));
    EXPECT_EQ(library.GetItem("")->Name, "E");
}

TEST(ItemsLibraryTest, IntegerKeys) {
    struct Level {
        int Value;
    };
    // The library stores just the pointers, so the levels are declared before it and outlive it.
    const Level one{1};
    const Level two{2};
    const std::vector<const Level*> levels{&one, &two};
    const ItemsLibrary<const Level*, int> library(levels, [](const Level* l) { return l->Value; });
    EXPECT_EQ(library.GetItem(2), &two);
    EXPECT_EQ(library.GetItem(3), nullptr);
}

TEST(ItemsLibraryTest, SecondaryKeys) {
    const std::vector<RecordPtr> records{R("A", "p", "s"), R("B", "q", "t"), R("C", "p", "s")};
    const ItemsLibrary<RecordPtr, std::string, std::string> library(records, [](const RecordPtr& r) {
        return std::pair{r->Key, r->Category};
    });
    EXPECT_EQ(library.ItemsCount(), 2u);
    EXPECT_EQ(library.GetItem("p")->Name, "C");
    // C replaced A under "p", yet both were pushed to the list of "s". GetItems can therefore
    // return a record that GetItem no longer finds.
    EXPECT_EQ(Names(library.GetItems("s")), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(library.GetAllSecondaryKeys(), (std::vector<std::string>{"s", "t"}));
    EXPECT_TRUE(library.HasSecondaryKey("t"));
    EXPECT_FALSE(library.HasSecondaryKey("u"));
    EXPECT_TRUE(library.GetItems("u").empty());
    EXPECT_EQ(library.GetItem("r"), nullptr);
    EXPECT_EQ(Names(library), (std::vector<std::string>{"C", "B"}));
}

TEST(ItemsLibraryTest, SecondaryIntegerKeys) {
    const std::vector<RecordPtr> records{R("Job1.1", "Job1.1"), R("Job2.1", "Job2.1"), R("Job1.2", "Job1.2")};
    const ItemsLibrary<RecordPtr, std::string, int> library(records, [](const RecordPtr& r) {
        // The character at index 3 is the digit after "Job", so "Job2.1" gives '2' - '0' = 2.
        // Names here need at least four characters.
        return std::pair{r->Name, r->Name[3] - '0'};
    });
    EXPECT_EQ(Names(library.GetItems(1)), (std::vector<std::string>{"Job1.1", "Job1.2"}));
    EXPECT_EQ(library.GetAllSecondaryKeys(), (std::vector<int>{1, 2}));
}

TEST(ItemsLibraryTest, NeedsAKeyGetter) {
    const std::vector<RecordPtr> records;
    // The getter is checked before the loop, so even an empty record list throws. The extra
    // parentheses keep the template commas from splitting the macro arguments.
    EXPECT_THROW((ItemsLibrary<RecordPtr, std::string>(records, nullptr)), std::invalid_argument);
    EXPECT_THROW((ItemsLibrary<RecordPtr, std::string, int>(records, nullptr)), std::invalid_argument);
}

struct Settings {
    std::string Name;
    int Cooldown = 0;
};

Library<Settings> MakeLibrary(const std::vector<Settings>& items) {
    return Library<Settings>(items, [](const Settings& s) { return s.Name; });
}

TEST(LibraryTest, LooksUpValueRecords) {
    const auto library = MakeLibrary({{"Job1", 5}, {"Food", 0}});
    // ASSERT ends the test on a miss, before the next line would dereference an empty optional.
    ASSERT_TRUE(library.GetItem("Job1").has_value());
    EXPECT_EQ(library.GetItem("Job1")->Cooldown, 5);
    EXPECT_TRUE(library.HasItem("Food"));
    EXPECT_FALSE(library.HasItem("food"));
    EXPECT_FALSE(library.GetItem("Unknown").has_value());
}

TEST(LibraryTest, RepeatedNameAtConstructionFails) {
    EXPECT_THROW(MakeLibrary({{"Job1", 5}, {"Job1", 6}}), std::invalid_argument);
    EXPECT_THROW((Library<Settings>({}, nullptr)), std::invalid_argument);
}

TEST(LibraryTest, AddItemsReplacesByNameOrAppends) {
    auto library = MakeLibrary({{"Job1", 5}, {"Food", 1}});
    // Job1 is replaced, Job2 is appended with 8 and then overwritten with 9, which leaves three
    // records. The getter stored at construction supplies the names.
    library.AddItems({{"Job1", 7}, {"Job2", 8}, {"Job2", 9}});
    EXPECT_EQ(library.ItemsCount(), 3u);
    EXPECT_EQ(library.GetItem("Job1")->Cooldown, 7);
    EXPECT_EQ(library.GetItem("Job2")->Cooldown, 9);
    EXPECT_EQ(library.GetItem("Food")->Cooldown, 1);
}

TEST(LibraryTest, ServesTheLibraryInterfaces) {
    const auto library = MakeLibrary({{"Job1", 5}});
    const ILibrary<>& any = library;
    const ILibrary<Settings>& typed = library;
    EXPECT_TRUE(any.HasItem("Job1"));
    EXPECT_EQ(typed.GetItem("Job1")->Cooldown, 5);
}

}  // namespace
}  // namespace ProjectUtils
