/*
 * Checks what the providers send with and without a model behind them, and which kinds of post
 * they follow. Each test creates its providers in a fresh world and attaches listeners before the
 * first frame, because that frame already brings the first values. Later values come from posts on
 * the dispatcher.
 */
#include "ui/topbar/WelfareProviderBehaviour.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "ui/balances/BalanceProviderBehaviour.h"
#include "ui/balances/BequestProviderBehaviour.h"
#include "ui/balances/MetaBalanceProviderBehaviour.h"
#include "ui/dates/testing/FormattedWorld.h"

namespace GameView {
namespace {

using GameView::Testing::FormattedWorld;

class WelfareProviderBehaviourTest : public testing::Test {
protected:
    FormattedWorld world;
};

TEST_F(WelfareProviderBehaviourTest, WithoutTheirModelsProvidersGiveZeros) {
    std::vector<std::pair<float, bool>> health;
    auto* welfare = world.CreateProvider<WelfareProviderBehaviour>();
    welfare->m_OnHealthChanged.AddListener([&](float v, bool a) { health.emplace_back(v, a); });
    auto* stars = world.CreateProvider<MetaBalanceProviderBehaviour>();
    auto* coins = world.CreateProvider<BalanceProviderBehaviour>();
    auto* bequest = world.CreateProvider<BequestProviderBehaviour>();
    // The first frame sends the opening value unanimated and the post sends it again animated,
    // although it has not changed. Hence exactly two records, false and then true.
    world.TickSeconds(FormattedWorld::Frame);
    world.Dispatcher->Post();
    EXPECT_EQ(stars->GetValue(), 0u);
    EXPECT_EQ(coins->GetValue(), ProjectUtils::BigNumber());
    EXPECT_EQ(bequest->GetValue(), ProjectUtils::BigNumber());
    ASSERT_EQ(health.size(), 2u);
    EXPECT_EQ(health[0], std::make_pair(0.0f, false));
    EXPECT_EQ(health[1], std::make_pair(0.0f, true));
}

TEST_F(WelfareProviderBehaviourTest, WelfareGivesHealthThenHappinessAsFractions) {
    auto group = std::make_shared<GameCore::WelfareGroup>();
    group->Health()->Set(25);
    group->Happiness()->Set(90);
    // Bound before the provider is created, so that the provider receives it as its optional
    // dependency.
    world.Container.Bind<GameCore::WelfareGroup>().FromInstance(group);
    std::vector<std::string> calls;
    auto* welfare = world.CreateProvider<WelfareProviderBehaviour>();
    welfare->m_OnHealthChanged.AddListener(
        [&](float v, bool a) { calls.push_back("health " + std::to_string(v)); });
    welfare->m_OnHappinessChanged.AddListener(
        [&](float v, bool a) { calls.push_back("happiness " + std::to_string(v)); });
    world.TickSeconds(FormattedWorld::Frame);
    // Comparing the whole list checks the order and also that each event fired just once. The
    // model's 25 and 90 arrive as 0.25 and 0.9, and to_string prints six decimals, which hides the
    // float's tiny error in 0.9.
    EXPECT_EQ(calls, (std::vector<std::string>{"health 0.250000", "happiness 0.900000"}));
}

// The coins' counter follows a day's collections, which leave the welfare and the stars alone;
// none of them shows a job's or a course's months.
TEST_F(WelfareProviderBehaviourTest, OnlyTheCoinsCounterFollowsTheCoinsPosts) {
    using ProjectUtils::UpdateScope;
    const auto* welfare = world.CreateProvider<WelfareProviderBehaviour>();
    const auto* stars = world.CreateProvider<MetaBalanceProviderBehaviour>();
    const auto* coins = world.CreateProvider<BalanceProviderBehaviour>();
    EXPECT_TRUE(coins->Follows(UpdateScope::Coins));
    EXPECT_FALSE(coins->Follows(UpdateScope::Experience));
    // The two providers have different types, so the list names their common observer interface;
    // through it Follows is called as the dispatcher's side sees it.
    for (const ProjectUtils::IUpdateDispatcher::IObserver* other :
         std::initializer_list<const ProjectUtils::IUpdateDispatcher::IObserver*>{welfare, stars}) {
        EXPECT_FALSE(other->Follows(UpdateScope::Coins));
        EXPECT_FALSE(other->Follows(UpdateScope::Experience));
    }
}

}  // namespace
}  // namespace GameView
