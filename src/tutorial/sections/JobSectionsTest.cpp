/*
 * Checks section unlocking, tab guards, saving and the unlock message against a small catalogue.
 * The fixture wires a real unlocker to shared job, inventory, car and state objects, so a test
 * changes one of them and reads the result from State. Because the unlocker acts only on events, a
 * test must raise one after changing the data; Hold does so for jobs, while cars need an explicit
 * OnCollected call. Guards read the state directly and need no event.
 */
#include "tutorial/sections/JobSections.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/testing/CarsFixtures.h"
#include "core/items/InventoryItem.h"
#include "frame/save/testing/SaveTesting.h"
#include "platform/culture/Culture.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace JobSections {
namespace {

// Two jobs of level 1, two of level 2, one of level 3 that needs the first car, one of level 4.
struct SectionsFixture : testing::Test {
    // The members with initializers are built before this body runs, so Cars, Held and State can
    // already be passed on here.
    SectionsFixture() {
        std::vector<CoreItems::JobItemPtr> items;
        const auto add = [&items](std::string name, std::uint32_t level, std::uint32_t car) {
            auto job = std::make_shared<CoreItems::JobItem>();
            job->Name = std::move(name);
            job->Level = level;
            job->Section = "Main";
            // A car number of 0 leaves the job without a collection requirement.
            if (car != 0) {
                job->Requirements = CoreItems::RequirementsSet(std::string(CoreItems::Keys::Collection), car);
            }
            items.push_back(std::move(job));
        };
        add("Job1.1", 1, 0);
        add("Job1.2", 1, 0);
        add("Job2.1", 2, 0);
        add("Job2.2", 2, 0);
        // The first job of section 2, and the only one here that needs a car.
        add("Job3.1", 3, 1);
        add("Job4.1", 4, 0);
        Jobs = std::make_shared<CoreItems::JobLibrary>(
            items, [](std::uint32_t level) { return "Level" + std::to_string(level); });
        // Shares Held with the tests, so the next job follows whatever Hold puts there.
        auto next = std::make_shared<GameCore::NextJobDetector>(Jobs, Held);
        Unlocker = std::make_shared<JobSectionsUnlocker>(
            std::make_shared<JobSectionsUnlockCollectionRequirement>(
                std::make_shared<GameCollection::CollectionRequirementsResolver>(Jobs, Cars), Cars),
            std::make_shared<JobSectionsUnlockJobRequirement>(next, Jobs), State);
    }

    void Hold(const std::string& name, std::uint32_t level) {
        // Cleared first so that exactly one job is held, even when a test steps back to a lower
        // one.
        Held->Clear();
        Held->AddItem(std::make_shared<GameCore::InventoryItem>(
            std::make_shared<CoreItems::InventoryItem>(CoreItems::InventoryItem{name, "Job", "Main", level}),
            0.0));
        // Raises the event that makes the unlocker look again; null will do because Activate
        // ignores its item.
        Unlocker->Activate(nullptr);
    }

    std::shared_ptr<GameCollection::CarsCollection> Cars = GameCollection::Testing::SmallCollection();
    std::shared_ptr<GameCore::Inventory> Held = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<CoreItems::JobLibrary> Jobs;
    std::shared_ptr<JobSectionsState> State = std::make_shared<JobSectionsState>();
    std::shared_ptr<JobSectionsUnlocker> Unlocker;
};

TEST_F(SectionsFixture, TheNextJobOpensItsSectionOnceItsCarIsCollected) {
    // Nothing is held, so the next job is of level 1, which gives section 0 and no change.
    Unlocker->OnLoaded();
    EXPECT_EQ(State->UnlockedSection(), 0U);

    // The next job is Job2.1 of level 2, so section 1 opens without a car.
    Hold("Job1.2", 1);
    EXPECT_EQ(State->UnlockedSection(), 1U);

    Hold("Job2.2", 2);
    // Job3.1 comes next and points to section 2, but its car is not collected yet, so the section
    // stays at 1.
    EXPECT_EQ(State->UnlockedSection(), 1U);
    Cars->GetItem("CarsCollection1")->Set(GameCollection::Status::Collected);
    // Setting the status alone opens nothing; this call runs the check.
    Unlocker->OnCollected(Cars->GetItem("CarsCollection1"), GameCollection::Source::Coins);
    EXPECT_EQ(State->UnlockedSection(), 2U);

    // Straight to the last level after the last job, and never down again.
    Hold("Job4.1", 4);
    // No job follows Job4.1, so the top level 4 gives section 3.
    EXPECT_EQ(State->UnlockedSection(), 3U);
    Hold("Job1.1", 1);
    // The next job is now Job1.2, whose section 0 is below 3.
    EXPECT_EQ(State->UnlockedSection(), 3U);
}

TEST_F(SectionsFixture, AHeldJobOpensTheSectionsUpToItsLevel) {
    // Added directly rather than through Hold, so the unlocker does not run and State stays at 0;
    // only the held level can open tabs.
    Held->AddItem(std::make_shared<GameCore::InventoryItem>(
        std::make_shared<CoreItems::InventoryItem>(CoreItems::InventoryItem{"Job4.1", "Job", "Main", 4}),
        0.0));
    std::vector<bool> open;
    for (std::uint32_t section = 1; section <= 6; ++section) {
        open.push_back(
            JobSectionsGuard("JobSection" + std::to_string(section + 1), section, State, Held).IsAvailable());
    }
    // Level 4 opens sections 1 to 3; section 4 fails because 4 < 4 is false.
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, false, false, false}));

    State->SetUnlockedSection(5);
    // Here the state decides: 5 >= 5 opens section 5, while section 6 fails both tests.
    EXPECT_TRUE(JobSectionsGuard("JobSection6", 5, State, Held).IsAvailable());
    EXPECT_FALSE(JobSectionsGuard("JobSection7", 6, State, Held).IsAvailable());
}

TEST_F(SectionsFixture, TheSectionIsSavedAsABareNumberAndEveryNewLifeStartsAtZero) {
    JobSectionsStateSaver saver(State);
    State->SetUnlockedSection(3);
    const auto saved = SaveSystem::testing::SaveOf(saver);
    EXPECT_EQ(saved.dump(), R"({"UnlockedJobSection":3})");

    for (const bool bankrupt : {false, true}) {
        // Set again on each pass, otherwise the second would start from the 0 left by the first.
        State->SetUnlockedSection(3);
        SaveSystem::RestartSettings settings;
        settings.Bankrupt = bankrupt;
        settings.HardMode = !bankrupt;
        saver.Restart(settings);
        EXPECT_EQ(State->UnlockedSection(), 0U);
    }
    // The loop left the state at 0, so the 3 can only come from the save.
    SaveSystem::testing::LoadInto(saver, saved);
    EXPECT_EQ(State->UnlockedSection(), 3U);
    // An object without the key stands for a save that has no such record.
    SaveSystem::testing::LoadInto(saver, SaveSystem::Json::object());
    EXPECT_EQ(State->UnlockedSection(), 0U);
}

TEST(JobSectionGuardUnlockInfoTest, TheMessageNamesTheSectionIndex) {
    auto table = std::make_shared<LocalizationUtils::TranslationTable>();
    table->Set("GUI/JobSectionUnlockMsg", "Opens with section {0}");
    auto localization = std::make_shared<LocalizationUtils::Localization>(
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en")), table);
    // Name and index differ on purpose in number, so the expected text shows that the index 2 is
    // used and not the 3 of the tag.
    const JobSectionGuardUnlockInfo info("JobSection3", 2, localization, "GUI/JobSectionUnlockMsg");
    EXPECT_EQ(info.Name(), "JobSection3");
    EXPECT_EQ(info.GetUnlockDescription(), "Opens with section 2");
}

}  // namespace
}  // namespace JobSections
