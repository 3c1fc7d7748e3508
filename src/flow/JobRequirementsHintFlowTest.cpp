#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "flow/testing/NewLifeTest.h"
#include "tutorial/hints/HintEntries.h"

namespace ProjectUtils {
namespace {

class JobRequirementsHintFlowTest : public Testing::NewLifeTest {
protected:
    void Take(const char* item) {
        Resolve<GameCore::IItemsNameProcessor>()->Activate(item);
        Game->Tick(3);
    }
    std::vector<std::string> Active() {
        std::vector<std::string> names;
        for (const auto& requirement : Resolve<Tutorial::JobRequirementsManager>()->GetActiveRequirements()) {
            names.push_back(requirement->InventoryItem());
        }
        return names;
    }
};

// The requirements the category hints would point at, followed on every screen update of a whole
// game: nothing for a first-level next job, the second level's reachable items once the last job
// of the first is held, and the wait restarted as each is taken.
TEST_F(JobRequirementsHintFlowTest, TheNextJobsReachableItemsAreCountedAndEachTakenOneRestartsTheWait) {
    Game->Tick(3);
    const auto manager = Resolve<Tutorial::JobRequirementsManager>();
    const auto cooldown = Resolve<Tutorial::JobRequirementsHintCooldown>();
    EXPECT_FALSE(manager->HasActiveRequirements()) << "the first level's jobs ask no items";
    EXPECT_EQ(manager->GetRequirement("Food"), nullptr);
    EXPECT_FALSE(cooldown->IsActive());

    Take("Accommodation1");
    Take("Job1.6");
    const struct {
        const char* Category;
        const char* Item;
    } asked[] = {{"Food", "Food2"},
                 {"Accommodation", "Accommodation2"},
                 {"Transport", "Transport1"},
                 {"Clothes", "Clothes2"}};
    for (const auto& a : asked) {
        const auto requirement = manager->GetRequirement(a.Category);
        ASSERT_NE(requirement, nullptr) << a.Category;
        EXPECT_EQ(requirement->InventoryItem(), a.Item);
        EXPECT_FALSE(requirement->IsFullFilled()) << a.Category;
    }
    EXPECT_EQ(manager->GetRequirement("Marital"), nullptr) << "the next job asks no partner";
    EXPECT_EQ(Active(), (std::vector<std::string>{"Education1", "Accommodation2", "Transport1"}));
    EXPECT_DOUBLE_EQ(cooldown->GetDuration(), 30.0);

    // One taken while the wait runs: it starts again at 30 s.
    Game->LocalClock->Advance(10);
    ASSERT_DOUBLE_EQ(cooldown->GetRemainDuration(), 20.0);
    Take("Accommodation2");
    EXPECT_TRUE(manager->GetRequirement("Accommodation")->IsFullFilled());
    EXPECT_EQ(Active(), (std::vector<std::string>{"Education1", "Transport1"}));
    EXPECT_DOUBLE_EQ(cooldown->GetRemainDuration(), 30.0);

    // One taken after it ran out: 10 s.
    Game->LocalClock->Advance(31);
    ASSERT_FALSE(cooldown->IsActive());
    Take("Transport1");
    EXPECT_EQ(Active(), (std::vector<std::string>{"Education1"}));
    EXPECT_DOUBLE_EQ(cooldown->GetDuration(), 10.0);
    EXPECT_TRUE(manager->HasActiveRequirements());
}

}  // namespace
}  // namespace ProjectUtils
