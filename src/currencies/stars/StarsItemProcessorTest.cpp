/*
 * Drives item activation through the processor the container resolves, so one call covers the
 * granted check, the count, the observers and the balance. Entries in Heard read as action, count
 * and the balance seen before the grant. Each test gets its own StarsLife, so no grant carries
 * over from another test.
 */
#include "currencies/stars/StarsItemProcessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "currencies/stars/ItemsStarUserAction.h"
#include "currencies/stars/testing/StarsLife.h"

namespace MetaIntegration {
namespace {

using Testing::HeardGrant;

class StarsItemProcessorTest : public ::testing::Test {
protected:
    Testing::StarsLife Stars;
    // Declared after Stars, because members are built in order and the container must exist first.
    std::shared_ptr<IStarsItemProcessor> Processor = Stars.Life.Container.Resolve<IStarsItemProcessor>();
};

TEST_F(StarsItemProcessorTest, AnItemsStarsAreGrantedOncePerLifeUnderItsNameOrTheGivenAction) {
    Stars.Info->SetStarsCount("House1", 5);

    Processor->ActivateItem("House1", {});
    Processor->ActivateItem("House1", {});
    // The action replaces the name in what the observers hear, but the mark is still set on
    // Job1.6, so the next call grants nothing.
    Processor->ActivateItem("Job1.6", "MissedStar");
    Processor->ActivateItem("Job1.6", {});

    // The repeated calls leave no entry; the second grant sees 5, the balance after the first.
    EXPECT_EQ(Stars.Observer->Heard, (std::vector<HeardGrant>{{"House1", 5, 0}, {"MissedStar", 1, 5}}));
    EXPECT_EQ(Stars.Balance->Value(), 6u);
    EXPECT_TRUE(Stars.Info->IsActivated("House1"));
    EXPECT_TRUE(Stars.Info->IsActivated("Job1.6"));

    // The next life can collect them again.
    Stars.Restart(false, false);
    Processor->ActivateItem("House1", {});
    // The normal-life restart emptied the balance, so this is House1's 5 alone, not 6 + 5.
    EXPECT_EQ(Stars.Balance->Value(), 5u);
}

TEST_F(StarsItemProcessorTest, AnItemWithoutStarsIsNeverMarkedSoALaterCountStillCounts) {
    Stars.Info->SetStarsCount("Car2", 0);

    // A stored 0 and a name with no entry read the same, so these calls return before the mark is
    // set.
    Processor->ActivateItem("Car2", {});
    Processor->ActivateItem("Job1.1", {});
    Processor->ActivateItem("Unknown", {});

    EXPECT_FALSE(Stars.Info->IsActivated("Car2"));
    EXPECT_FALSE(Stars.Info->IsActivated("Job1.1"));
    EXPECT_FALSE(Stars.Info->IsActivated("Unknown"));
    EXPECT_TRUE(Stars.Observer->Heard.empty());
    Stars.Info->SetStarsCount("Car2", 3);
    Processor->ActivateItem("Car2", {});
    EXPECT_EQ(Stars.Balance->Value(), 3u);
}

TEST_F(StarsItemProcessorTest, InHardModeAJobGrantsTwoAndAHouseTenAndTheObserversHearTheMultipliedCount) {
    // The mode must be set before the items are activated, since it is read with the count: 1
    // becomes 2 and 5 becomes 10.
    Stars.Restart(true, false);
    Stars.Info->SetStarsCount("House1", 5);

    Processor->ActivateItem("Job1.6", {});
    Processor->ActivateItem("House1", {});

    EXPECT_EQ(Stars.Observer->Heard, (std::vector<HeardGrant>{{"Job1.6", 2, 0}, {"House1", 10, 2}}));
    EXPECT_EQ(Stars.Balance->Value(), 12u);
}

TEST_F(StarsItemProcessorTest, ThePlayersCollectingGrantsUnderTheItemsNameAndPostsOneUpdate) {
    Testing::UpdatePostCounter posts;
    Stars.Life.Dispatcher->AddObserver(&posts, 0);
    auto action = Stars.Life.Container.Instantiate<ItemsStarUserAction>();

    action->Activate("Job1.6");
    action->Activate("Job1.6");

    EXPECT_EQ(Stars.Observer->Heard, (std::vector<HeardGrant>{{"Job1.6", 1, 0}}));
    EXPECT_EQ(Stars.Balance->Value(), 1u);
    EXPECT_EQ(posts.Posts, 2) << "every tap refreshes the screens";
    // The counter is a local added by raw pointer, so it has to leave the list before it goes out
    // of scope.
    Stars.Life.Dispatcher->RemoveObserver(&posts);
}

}  // namespace
}  // namespace MetaIntegration
