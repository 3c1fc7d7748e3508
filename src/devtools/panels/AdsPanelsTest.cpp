#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "devtools/panels/AdsPanels.h"
#include "shell/testing/WidgetStage.h"

namespace Development {
namespace {

TEST(DevelopmentAdsInfoTest, TheLaunchCooldownCountsDownToNothing) {
    using namespace std::chrono_literals;
    const auto at = [](std::chrono::seconds since) {
        return DevelopmentAdsInfoBehaviour::Left(std::chrono::duration_cast<platform::TimeSpan>(since));
    };
    EXPECT_EQ(at(0s), "01:30");
    EXPECT_EQ(at(89s), "00:01");
    EXPECT_EQ(at(90s), "00:00");
    EXPECT_EQ(at(600s), "00:00");
}

class DevelopmentAdsStateTest : public GameView::Testing::WidgetStage, public ::testing::Test {};

TEST_F(DevelopmentAdsStateTest, TheInterstitialSwitchGoesOnThenWithoutCooldownThenOff) {
    auto state = std::make_shared<Ads::State>();
    state->InterstitialEnabled = false;
    m_Root->SetActive(false);
    auto* panel = m_Root->AddComponent<DevelopmentAdsStateBehaviour>();
    panel->Init(state);
    std::vector<std::pair<int, int>> events;
    panel->m_OnInterstitialStateChanged.AddListener(
        [&](int now, int next) { events.emplace_back(now, next); });
    m_Root->SetActive(true);
    Frames(1);
    for (int press = 0; press < 3; ++press) {
        panel->SwitchInterstitialState();
    }
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {0, 1}}));
    EXPECT_FALSE(state->InterstitialEnabled);
    EXPECT_FALSE(state->IgnoreInterstitialCooldown);
}

}  // namespace
}  // namespace Development

#endif
