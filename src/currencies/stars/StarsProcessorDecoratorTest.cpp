/*
 * Checks the order inside a star grant, observers first and balance second, and that other balance
 * changes stay silent. The processor comes from the container, so the decorator is tested together
 * with the dispatcher and balance it is wired to. Observers note the balance during the call,
 * which is how the old count gets into Heard.
 */
#include "currencies/stars/StarsProcessorDecorator.h"

#include <gtest/gtest.h>

#include <vector>

#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/testing/StarsLife.h"

namespace MetaIntegration {
namespace {

using Testing::HeardGrant;

class StarsProcessorDecoratorTest : public ::testing::Test {
protected:
    Testing::StarsLife Stars;
    std::shared_ptr<IStarsProcessor> Processor = Stars.Life.Container.Resolve<IStarsProcessor>();
};

TEST_F(StarsProcessorDecoratorTest, EveryObserverHearsAGrantWhileTheBalanceStillShowsTheOldCount) {
    Testing::RecordingStarsObserver second(Stars.Balance);
    Stars.Life.Container.Resolve<StarsDispatcher>()->AddObserver(&second);
    Testing::UpdatePostCounter posts;
    Stars.Life.Dispatcher->AddObserver(&posts, 0);

    Processor->ActivateStars("Slots", 3);
    Processor->ActivateStars("", 2);

    // The second grant sees the 3 stars of the first; if the balance changed before the post, the
    // last numbers would be 3 and 5. The empty action is passed on as it is.
    const std::vector<HeardGrant> heard{{"Slots", 3, 0}, {"", 2, 3}};
    EXPECT_EQ(Stars.Observer->Heard, heard);
    EXPECT_EQ(second.Heard, heard);
    EXPECT_EQ(Stars.Balance->Value(), 5u);
    EXPECT_EQ(posts.Posts, 0) << "the granting side posts the update";
    // Both local observers were added by raw pointer and end before the fixture does, so each is
    // taken off its list.
    Stars.Life.Dispatcher->RemoveObserver(&posts);
    Stars.Life.Container.Resolve<StarsDispatcher>()->RemoveObserver(&second);
}

TEST_F(StarsProcessorDecoratorTest, SpendingAndDepositsChangeTheBalanceAndReachNoObserver) {
    Processor->ActivateStars("Support", 10);
    // Drops the setup grant, so that the empty list at the end speaks for the spends and the
    // deposit alone.
    Stars.Observer->Heard.clear();

    // 10 - 4 leaves 6, the spend of 7 is refused, and 6 + 2 gives 8.
    Stars.Balance->Spend(4);
    Stars.Balance->Spend(7);
    Stars.Balance->Add(2);

    EXPECT_EQ(Stars.Balance->Value(), 8u) << "a spend of more than the balance leaves it unchanged";
    EXPECT_TRUE(Stars.Observer->Heard.empty());
}

TEST_F(StarsProcessorDecoratorTest, AnObserverIsAddedOnceAndHearsNothingOnceRemoved) {
    auto dispatcher = Stars.Life.Container.Resolve<StarsDispatcher>();
    Testing::RecordingStarsObserver screen(Stars.Balance);
    dispatcher->AddObserver(&screen);
    dispatcher->AddObserver(&screen);
    Processor->ActivateStars("GuessCard", 1);
    dispatcher->RemoveObserver(&screen);
    Processor->ActivateStars("GuessCard", 1);

    // A double entry in the list would have recorded the first grant twice; the second grant would
    // have shown a balance of 1.
    EXPECT_EQ(screen.Heard, (std::vector<HeardGrant>{{"GuessCard", 1, 0}}));
    EXPECT_EQ(Stars.Observer->Heard.size(), 2u);
}

}  // namespace
}  // namespace MetaIntegration
