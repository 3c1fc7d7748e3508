/*
 * Checks which star is granted, and under which action, when jobs are taken, restored or
 * deactivated. Each table case builds a fresh StarsLife, marks some stars as collected, takes the
 * jobs in order and compares the grants its observer heard.
 */
#include "currencies/stars/MetaItemsProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "currencies/stars/testing/StarsLife.h"

namespace MetaIntegration {
namespace {

using Testing::HeardGrant;

struct MissedStarCase {
    const char* Name;
    bool HardMode;
    std::vector<std::string> Collected;
    std::vector<std::string> Taken;
    std::vector<HeardGrant> Heard;
};

// On the built-in table: Job1.5 has no star, Job1.6 has one, and Job2.1 is the row after it.
TEST(MetaItemsProcessorTest, TakingAJobGrantsTheUncollectedStarOfTheJobBeforeIt) {
    // In the repeated case, the second taking of Job2.1 finds the star of Job1.6 already granted,
    // so one grant is heard. In hard mode the single star is doubled to 2. Job6.4 and
    // AdditionalJob6.4 share a row and so the job before it, whose star is granted once.
    const MissedStarCase cases[] = {
        {"the first job has none before it", false, {}, {"Job1.1"}, {}},
        {"the job before has no star", false, {}, {"Job1.6"}, {}},
        {"the star of the job before was missed", false, {}, {"Job1.6", "Job2.1"}, {{"MissedStar", 1, 0}}},
        {"a job taken straight after the starred one", false, {}, {"Job2.1"}, {{"MissedStar", 1, 0}}},
        {"taking it again grants nothing more",
         false,
         {},
         {"Job2.1", "Job1.1", "Job2.1"},
         {{"MissedStar", 1, 0}}},
        {"the star was collected", false, {"Job1.6"}, {"Job2.1"}, {}},
        {"hard mode", true, {}, {"Job2.1"}, {{"MissedStar", 2, 0}}},
        {"an additional job is a job of its row too",
         false,
         {},
         {"Job6.4", "AdditionalJob6.4"},
         {{"MissedStar", 1, 0}}},
    };
    for (const MissedStarCase& c : cases) {
        Testing::StarsLife stars;
        stars.Restart(c.HardMode, false);
        for (const std::string& job : c.Collected) {
            // Marks the star as collected without granting it, so nothing is heard before the jobs
            // are taken.
            stars.Info->MarkAsActivated(job);
        }
        for (const std::string& job : c.Taken) {
            stars.Take(job);
        }
        EXPECT_EQ(stars.Observer->Heard, c.Heard) << c.Name;
        EXPECT_FALSE(stars.Info->IsActivated(c.Taken.back()))
            << c.Name << ": the star of the job just taken is not granted";
    }
}

class NamedItem final : public GameCore::IItem {
public:
    explicit NamedItem(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category = "Job";
};

TEST(MetaItemsProcessorTest, ANameOutsideTheCatalogueAndALoadedGameGrantNothing) {
    Testing::StarsLife stars;
    auto processor = stars.Life.Container.Instantiate<MetaItemsProcessor>();
    processor->Activate(std::make_shared<NamedItem>("Job9.9"));
    // Activating Job2.1 in a new life grants a star, as the cases above show, so silence here
    // means that Restore and Deactivate grant nothing.
    processor->Restore(std::make_shared<NamedItem>("Job2.1"));
    processor->Deactivate(std::make_shared<NamedItem>("Job2.1"));
    EXPECT_TRUE(stars.Observer->Heard.empty());

    // A saved life that holds the job after a star not collected yet.
    stars.Take("Job2.1");
    SaveSystem::Json save = stars.Life.Save();
    // Taking Job2.1 has just granted the star of Job1.6. The record is rewritten as if that star
    // were uncollected; otherwise the load could stay silent merely because the star was already
    // taken.
    save["Meta"] = {{"ActivatedItems", SaveSystem::Json::array()}, {"Stars", 0}};
    // Drops the grant heard from Take, so that whatever is heard next comes from the load alone.
    stars.Observer->Heard.clear();
    stars.Life.Load(save);
    EXPECT_TRUE(stars.Life.MainInventory->HasItem("Job2.1"));
    EXPECT_TRUE(stars.Observer->Heard.empty());
    EXPECT_EQ(stars.Balance->Value(), 0u);
}

}  // namespace
}  // namespace MetaIntegration
