/*
 * Creates the behaviour in a test world, ticks one frame so that Start runs, and then reads the
 * object's own active flag. The cases are no bequest, a bequest of zero and a positive one.
 */
#include "ui/balances/BequestVisibilityBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "ui/dates/testing/FormattedWorld.h"

namespace GameView {
namespace {

using GameView::Testing::FormattedWorld;

class BequestVisibilityBehaviourTest : public testing::Test {
protected:
    FormattedWorld world;
};

// Stands in for the real bequest with a fixed amount, so no balance or settings are needed.
class FixedBequest final : public BequestProviderBehaviour::IBequest {
public:
    explicit FixedBequest(double value) : m_Value(value) {}
    ProjectUtils::BigNumber Value() const override { return m_Value; }
    ProjectUtils::BigNumber m_Value;
};

TEST_F(BequestVisibilityBehaviourTest, TheBequestShowsOnlyWhenThereIsOne) {
    auto* hidden = world.CreateProvider<BequestVisibilityBehaviour>();
    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_FALSE(hidden->GetGameObject().IsActiveSelf());

    // Bound after the first object was created, so only the second one gets it. A zero amount must
    // hide the object just as a missing bequest does.
    world.Container.Bind<BequestProviderBehaviour::IBequest>().FromInstance(
        std::make_shared<FixedBequest>(0.0));
    auto* zero = world.CreateProvider<BequestVisibilityBehaviour>();
    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_FALSE(zero->GetGameObject().IsActiveSelf());
}

TEST_F(BequestVisibilityBehaviourTest, APositiveBequestIsShown) {
    world.Container.Bind<BequestProviderBehaviour::IBequest>().FromInstance(
        std::make_shared<FixedBequest>(10.0));
    auto* shown = world.CreateProvider<BequestVisibilityBehaviour>();
    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_TRUE(shown->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace GameView
