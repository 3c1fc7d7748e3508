#include "collections/transfer/UnlockProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collections/cars/testing/CarsFixtures.h"
#include "collections/transfer/UnlockInfoFormatter.h"
#include "core/catalogue/InventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryItem.h"
#include "shell/testing/Texts.h"

namespace GameCollection {
namespace {

// Twelve jobs; cars 1 to 4 are required at orders 3, 4, 9 and 12, so they open at 2, 3, 8 and 11.
class UnlockProgressTest : public testing::Test {
protected:
    static std::shared_ptr<CoreItems::JobLibrary> Career() {
        std::vector<std::pair<std::string, std::uint32_t>> jobs;
        const std::uint32_t required[] = {0, 0, 0, 1, 2, 0, 0, 0, 0, 3, 0, 0, 4};
        for (std::size_t i = 0; i < std::size(required); ++i) {
            jobs.emplace_back("Job" + std::to_string(i), required[i]);
        }
        return Testing::Jobs(jobs);
    }

    // The character holds the job of that order (none for -1) and it is the best of this life.
    void Hold(int order) {
        Inventory->Clear();
        if (order >= 0) {
            const std::string name = JobsLibrary->GetItem(static_cast<std::size_t>(order))->Name;
            Inventory->AddItem(std::make_shared<GameCore::InventoryItem>(
                std::make_shared<CoreItems::InventoryItem>(
                    CoreItems::InventoryItem{name, "Job", "Main", 1, {}, {}, {}}),
                1.0));
            BestJob->ReportNewJob(name);
        }
    }

    std::shared_ptr<CarsCollection> Collection = std::make_shared<CarsCollection>(
        Testing::Cars("CarsCollection1,100,1,CarsCollectionUpgrade1,0,00:00:00\n"
                      "CarsCollection2,100,1,CarsCollectionUpgrade2,0,00:00:00\n"
                      "CarsCollection3,100,1,CarsCollectionUpgrade3,0,00:00:00\n"
                      "CarsCollection4,100,1,CarsCollectionUpgrade4,0,00:00:00\n"));
    std::shared_ptr<CoreItems::JobLibrary> JobsLibrary = Career();
    std::shared_ptr<GameCore::Inventory> Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::BestJobInfo> BestJob = std::make_shared<GameCore::BestJobInfo>(JobsLibrary);
    std::shared_ptr<CarsUnlockInfo> UnlockInfo = std::make_shared<CarsUnlockInfo>(JobsLibrary, Collection);
    UnlockProgress Progress{
        std::make_shared<GameCore::NextJobDetector>(JobsLibrary, Inventory),
        std::make_shared<BuyStatusManager>(BestJob, UnlockInfo, std::make_shared<CarsUpgradeInfo>(Collection),
                                           std::make_shared<BuyStatusSettings>()),
        UnlockInfo, Collection};
};

TEST_F(UnlockProgressTest, TheBarCountsTheJobsFromThePreviousCarToTheNext) {
    ASSERT_EQ(UnlockInfo->GetRequiredJobOrder("CarsCollection1"), 2);
    ASSERT_EQ(UnlockInfo->GetRequiredJobOrder("CarsCollection3"), 8);
    Hold(0);
    UnlockProgress::Progress first = Progress.Get();
    EXPECT_EQ(std::make_pair(first.Value, first.Total), std::make_pair(1, 3));
    EXPECT_EQ(first.Index, 0);
    EXPECT_EQ(Progress.GetItems().Previous, nullptr);

    // The first two cars taken, the career at order 5: from car 2 (order 3) to car 3 (order 8).
    Collection->GetItem("CarsCollection1")->Set(Status::Collected);
    Collection->GetItem("CarsCollection2")->Set(Status::Collected);
    Hold(5);
    const UnlockProgress::Items items = Progress.GetItems();
    EXPECT_EQ(items.Previous->Name(), "CarsCollection2");
    EXPECT_EQ(items.Current->Name(), "CarsCollection3");
    EXPECT_EQ(items.Next->Name(), "CarsCollection4");
    const UnlockProgress::Progress bar = Progress.Get();
    EXPECT_EQ(std::make_pair(bar.Value, bar.Total), std::make_pair(2, 5));
    EXPECT_EQ(bar.Index, 2);
    EXPECT_EQ(Progress.GetItemIndex(*Collection->GetItem("CarsCollection4")), 3);
}

TEST_F(UnlockProgressTest, ACarThatCanBeWonNowComesFirstAndNoneLeftGivesAFullBar) {
    Hold(9);
    EXPECT_EQ(Progress.GetItems().Current->Name(), "CarsCollection1") << "open and not taken";
    for (const auto& car : Collection->Get2DCollection()) {
        car->Set(Status::Collected);
    }
    Hold(12);
    const UnlockProgress::Progress bar = Progress.Get();
    EXPECT_EQ(Progress.GetItems().Current, nullptr);
    EXPECT_EQ(std::make_pair(bar.Value, bar.Total), std::make_pair(0, 0));
}

// The game's English text.
TEST_F(UnlockProgressTest, TheUnlockMessageNamesTheJobThatOpensTheCar) {
    GameView::Testing::Texts texts;
    texts.LoadGameTexts();
    class Titles final : public RewardSystem::IItemTitles {
    public:
        std::optional<std::string> GetTitle(std::string_view name) const override {
            return name == "Job2" ? std::optional<std::string>("Clerk") : std::nullopt;
        }
    };
    UnlockInfoFormatter formatter(LocalizationUtils::LocalizedFormat(texts.Localization, "GUI/CarUnlockMsg"),
                                  UnlockInfo,
                                  std::shared_ptr<RewardSystem::IItemTitles>(std::make_shared<Titles>()));
    EXPECT_EQ(formatter.Print("CarsCollection1"), "Unlocks once you work as Clerk.");
    EXPECT_EQ(formatter.Print("CarsCollection2"), "Unlocks once you work as Job3.") << "no title: the name";
}

}  // namespace
}  // namespace GameCollection
