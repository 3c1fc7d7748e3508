/*
 * Checks the star counts and the granted set mostly on bare StarsItemsInfo objects, with no life
 * or save around them. Those are built with a multiplier of 2, and the mode is switched through
 * the shared GameState to show that the counts follow it. The last test has MetaInstaller fill the
 * counts from a small job library instead.
 */
#include "currencies/stars/StarsItemsInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "currencies/stars/MetaInstaller.h"
#include "di/Container.h"

namespace MetaIntegration {
namespace {

// Builds a catalogue job; stars is the raw catalogue value, which the installer turns into a
// count.
CoreItems::JobItemPtr Job(std::string name, std::uint32_t stars) {
    CoreItems::JobItem job;
    job.Name = std::move(name);
    job.Level = 1;
    job.Stars = stars;
    return std::make_shared<const CoreItems::JobItem>(std::move(job));
}

TEST(StarsItemsInfoTest, TheHardModeMultiplierAppliesWhenACountIsReadNotWhenItIsSet) {
    auto state = std::make_shared<ProjectUtils::GameState>();
    StarsItemsInfo info(state, 2);
    info.SetStarsCount("House1", 5);
    EXPECT_EQ(info.GetStarsCount("House1"), 5u);
    EXPECT_EQ(info.GetMultiplier(), 1u);

    // The test shares this state object with info, so the switch takes effect without another
    // SetStarsCount.
    state->HardMode = true;
    EXPECT_EQ(info.GetStarsCount("House1"), 10u);
    EXPECT_EQ(info.GetMultiplier(), 2u);
    EXPECT_EQ(info.GetStarsCount("Unknown"), 0u);

    // Hard mode never overwrote the stored 5, so the base number comes back.
    state->HardMode = false;
    EXPECT_EQ(info.GetStarsCount("House1"), 5u);
}

TEST(StarsItemsInfoTest, ANameSetTwiceKeepsTheLastNumber) {
    StarsItemsInfo info(std::make_shared<ProjectUtils::GameState>(), 2);
    info.SetStarsCount("Car3", 4);
    info.SetStarsCount("Car3", 1);
    EXPECT_EQ(info.GetStarsCount("Car3"), 1u);
    // Zero replaces the number like any other value; the entry remains but reads like an unknown
    // item.
    info.SetStarsCount("Car3", 0);
    EXPECT_EQ(info.GetStarsCount("Car3"), 0u);
}

TEST(StarsItemsInfoTest, TheGrantedSetIsKeptByNameUntilCleared) {
    StarsItemsInfo info(std::make_shared<ProjectUtils::GameState>(), 2);
    info.MarkAsActivated("Job1.6");
    info.MarkAsActivated("House2");
    info.MarkAsActivated("Job1.6");
    EXPECT_TRUE(info.IsActivated("Job1.6"));
    EXPECT_FALSE(info.IsActivated("Job2.5"));
    // Three marks give two names, and House2 comes first by name although it was marked second.
    EXPECT_EQ(info.GetAllActivatedItems(), (std::vector<std::string>{"House2", "Job1.6"}));
    info.ClearActivatedItems();
    EXPECT_FALSE(info.IsActivated("Job1.6"));
    EXPECT_TRUE(info.GetAllActivatedItems().empty());
}

TEST(StarsItemsInfoTest, EveryJobWhoseStarsValueIsNotZeroGrantsOneStar) {
    di::Container container;
    // Bound as a single instance, so that the HardMode set through the container below reaches the
    // state info reads.
    container.Bind<ProjectUtils::GameState>().AsSingle();
    container.Bind<CoreItems::JobLibrary>().FromInstance(std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{Job("Job1.1", 0), Job("Job1.2", 1), Job("Job1.3", 3)},
        std::vector<std::string>{"Level1"}));

    const auto info = MetaInstaller::CreateStarsItemsInfo(container);

    EXPECT_EQ(info->GetStarsCount("Job1.1"), 0u);
    EXPECT_EQ(info->GetStarsCount("Job1.2"), 1u);
    EXPECT_EQ(info->GetStarsCount("Job1.3"), 1u) << "the value only says that the job has a star";
    container.Resolve<ProjectUtils::GameState>()->HardMode = true;
    // One star times the multiplier; the catalogue's 3 plays no part in hard mode either.
    EXPECT_EQ(info->GetStarsCount("Job1.3"), MetaInstaller::HardModeStarsMultiplier);
}

}  // namespace
}  // namespace MetaIntegration
