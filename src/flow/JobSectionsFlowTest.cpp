/*
 * Checks that taking jobs unlocks the job sections and that a section still locked explains
 * itself. The first test stays with the services: it activates a job in the core and compares the
 * guard, the banner's view and the section state. The second goes through the window, opening the
 * job list and tapping a locked tab to read the hint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/banner/BannerPolicy.h"
#include "core/guards/Guard.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "frame/UpdateDispatcher.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/sections/JobSections.h"

namespace ProjectUtils {
namespace {

// The job sections in a whole game from a new life.
class JobSectionsFlowTest : public Testing::NewLifeTest {
protected:
    // Speed zero keeps game time from running on while the tests tick frames.
    void OnArrival() override { Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero); }
};

// The section index counts from 0 while guard names count from 1: index 0 goes with JobSection1,
// and index 1 after Job1.6 with JobSection2. No tick follows Activate, so the sections must update
// within that call.
TEST_F(JobSectionsFlowTest, TakingJobsOpensTheirSectionsForTheGuardsAndTheBanner) {
    auto guard = Resolve<GameCore::Guard>();
    auto banner = Resolve<Ads::IJobSectionsState>();
    EXPECT_FALSE(guard->IsAvailable("JobSection2"));
    EXPECT_EQ(banner->UnlockedSection(), 0U);
    EXPECT_EQ(Resolve<GameView::GuardUnlockInfo>()->GetUnlockDescription("JobSection3"),
              "Opens once you finish the level 2 jobs");

    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.6");
    EXPECT_TRUE(guard->IsAvailable("JobSection2"));
    EXPECT_FALSE(guard->IsAvailable("JobSection3"));
    EXPECT_EQ(banner->UnlockedSection(), 1U);
    EXPECT_EQ(Resolve<JobSections::JobSectionsState>()->UnlockedSection(), 1U);
}

TEST_F(JobSectionsFlowTest, ALockedJobTabExplainsItsLock) {
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.1");
    // The update is posted and a frame run before the tap, so the Job button can react to the job
    // just taken.
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick();
    Game->Tap("Canvas/MainView/Bottom/BottomNavigation/Job");
    Game->Tick(20);
    auto layer = Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::Job);
    ASSERT_NE(layer, nullptr);
    // Job1.1 belongs to the first level, so the third section is still locked.
    engine::GameObject* tab = layer->GetGameObject().Find("Tabs/Section3");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->Find("Lock")->IsActiveSelf());
    // The first tab must have no Lock object at all, not merely a hidden one.
    EXPECT_FALSE(layer->GetGameObject().Find("Tabs/Section1/Lock")) << "the first level is never shut";

    const auto corners = tab->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = (corners[0].Y + corners[2].Y) / 2.0f;
    Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
    Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
    Game->Tick(10);
    auto hints = Resolve<GameView::PopUpHintManager>();
    ASSERT_TRUE(hints->IsVisible());
    // The text matches what GuardUnlockInfo gives for JobSection3 in the test above.
    EXPECT_EQ(Game->Find("Canvas/HintsLayer/PopUpHint")
                  ->GetComponentInChildren<engine::widgets::Text>(true)
                  ->GetText(),
              "Opens once you finish the level 2 jobs");
}

}  // namespace
}  // namespace ProjectUtils
