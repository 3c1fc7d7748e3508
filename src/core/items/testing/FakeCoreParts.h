#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/Dependency.h"
#include "core/items/GameDate.h"
#include "core/items/IBalance.h"
#include "core/items/ICurrentDate.h"
#include "core/items/IDependencySet.h"
#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsSections.h"
#include "values/CSVTable.h"

namespace GameCore::Testing {

// A coin balance that ignores amounts of zero or less, and which spending cannot push below zero
// when it starts at zero or more.
class FakeBalance final : public IBalance {
public:
    explicit FakeBalance(double value = 0) : m_Value(value) {}
    ProjectUtils::BigNumber Value() const override { return m_Value; }
    // An exact match is enough: a balance of 50 covers 50.
    bool IsEnough(ProjectUtils::BigNumber amount) const override { return m_Value >= amount; }
    void Add(ProjectUtils::BigNumber amount) override {
        if (amount > 0) {
            m_Value += amount;
        }
    }
    void Spend(ProjectUtils::BigNumber amount) override {
        // A price that is too high is skipped whole, not paid in part: spending 80 from 50 leaves
        // 50.
        if (amount > 0 && IsEnough(amount)) {
            m_Value -= amount;
        }
    }

private:
    ProjectUtils::BigNumber m_Value;
};

// Counts periods per item name in a map that tests can fill or read directly.
class FakeExperience final : public IExperience {
public:
    std::uint32_t GetPeriods(std::string_view name) const override {
        const auto it = Periods.find(std::string(name));
        // Unknown names count as zero, and asking does not add an entry.
        return it == Periods.end() ? 0 : it->second;
    }
    void ReportItem(std::string_view name, std::uint32_t periods) override {
        // Reports add up: 2 periods and then 4 give 6. A new name starts from zero.
        Periods[std::string(name)] += periods;
    }
    // Replaces the count instead of adding to it. Zero erases the entry, so Periods keeps no trace
    // of the name, though GetPeriods answers the same either way.
    void ResetItem(std::string_view name, std::uint32_t periods) override {
        if (periods == 0) {
            Periods.erase(std::string(name));
        } else {
            Periods[std::string(name)] = periods;
        }
    }
    std::map<std::string, std::uint32_t> Periods;
};

// Stores dependencies by item name without evaluating them, so a test can check exactly what was
// added or removed.
class FakeDependencySet final : public IDependencySet {
public:
    void Add(std::string_view name, const std::vector<Dependency>& dependencies) override {
        // Adding a name again replaces its earlier list; the two are not merged.
        Items[std::string(name)] = dependencies;
    }
    void Remove(std::string_view name) override { Items.erase(std::string(name)); }
    void Clear() override { Items.clear(); }
    std::map<std::string, std::vector<Dependency>> Items;
};

// A calendar that stands still until a test assigns Today, which makes month boundaries easy to
// set up.
class FakeDate final : public ICurrentDate {
public:
    GameDate GetCurrentDate() const override { return Today; }
    GameDate Today{std::chrono::year{2024}, std::chrono::month{1}, std::chrono::day{1}};
};

// Parses comma-separated text whose first row holds the column names. The text is taken by value
// and moved into the table.
inline std::shared_ptr<const ProjectUtils::CSVTable> Table(std::string text) {
    return std::make_shared<const ProjectUtils::CSVTable>(std::move(text), ',');
}

// A small catalogue: three foods, two transports, jobs of levels 1 to 3 with main and
// additional sections, two courses.
struct SmallCatalogue {
    // PremiumFood1 has the same level as Food2 but its own section and no monthly cost, so two
    // foods of equal level are at hand.
    std::shared_ptr<CoreItems::InventoryLibrary> Inventory = std::make_shared<CoreItems::InventoryLibrary>(
        CoreItems::InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth,Cost\n"
                                              "Food1,Main,Food,1,10,0\n"
                                              "Food2,,,2,20,50\n"
                                              "Food3,,,3,30,100\n"
                                              "Transport1,Main,Transport,1,5,100\n"
                                              "Transport2,,,2,15,300\n"
                                              "PremiumFood1,Premium,Food,2,0,500\n"))
            .Read());
    // Levels 1 and 3 offer a main and an additional job, which suits tests of holding two jobs at
    // once. Job2.1 is the sole job with investment, education and experience filled in. The
    // function passed last gives the section for a job level.
    std::shared_ptr<CoreItems::JobLibrary> Jobs = std::make_shared<CoreItems::JobLibrary>(
        CoreItems::JobItemsReader(Table("Name,Section,Level,Income,Investment,Education,Experience\n"
                                        "Job1.1,Main,1,100,,,\n"
                                        "AdditionalJob1.1,Additional,1,40,,,\n"
                                        "Job2.1,Main,2,200,30,1,3\n"
                                        "Job3.1,Main,3,300,,,\n"
                                        "AdditionalJob3.1,Additional,3,120,,,\n"))
            .Read(),
        [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });
    // Education2 names Education1 as its requirement, and their durations differ, 6 against 12, so
    // mixing up the two courses shows in a test.
    std::shared_ptr<CoreItems::EducationLibrary> Education = std::make_shared<CoreItems::EducationLibrary>(
        CoreItems::EducationItemsReader(Table("Name,Section,Level,Duration,CostPerMonth,Requirement\n"
                                              "Education1,Main,1,6,20,\n"
                                              "Education2,,2,12,40,Education1\n"))
            .Read());
};

}  // namespace GameCore::Testing
