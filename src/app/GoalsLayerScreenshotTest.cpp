/*
 * Plays a headless game up to a waiting goal reward, opens the goals layer with a tap, and checks
 * both the list's data and the drawn pixels. The items are activated and the first business is
 * bought before the dispatcher posts the update, and the game ticks before and after the tap. The
 * picture is taken last, once the expected row is known to be there.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "economy/model/BusinessManager.h"
#include "engine/GameObject.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/UpdateDispatcher.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/goals/view/GoalsScreens.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr const char* Button = "Canvas/MainView/Content/GoalsButton";
constexpr Rgba Green{0x2E, 0x9E, 0x4F, 0xFF};

// The goals layer drawn offscreen, with a job goal's reward waiting.
class GoalsLayerScreenshotTest : public testing::GameScreenshotTest {};

// Set LIFESIM_GOALS_SCREENSHOT=<file.png> to keep the picture.
TEST_F(GoalsLayerScreenshotTest, TheLayerShowsTheWaitingRewardFirstWithItsTakeButton) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("AdditionalJob1.2");
    Resolve<GameCore::Balance>()->Add(ProjectUtils::BigNumber(5e5));
    Resolve<BusinessSystem::BusinessManager>()->Businesses().at(0)->TryToBuyBusiness();
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job3.5");
    Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    m_Game->Tick(10);
    m_Game->Tap(Button);
    m_Game->Tick(40);
    auto* layer = Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::Goals);
    ASSERT_NE(layer, nullptr);
    auto* list = layer->GetGameObject().GetComponentInChildren<GoalsSystem::GoalsLazyList>();
    ASSERT_NE(list, nullptr);
    // The size check guards the index 1 used below.
    ASSERT_GE(list->GetItems().size(), 2U);
    engine::GameObject* row = list->GetItems()[1].Transform.Get();
    ASSERT_NE(row, nullptr);
    // Naming the goal ties the pixel check to the intended row.
    ASSERT_EQ(list->GetItems()[1].Key.GoalOf()->Name(), "Goal6");

    auto shot = Shot("LIFESIM_GOALS_SCREENSHOT");
    const engine::Rect take = ScreenRect(*row->Find("Status/Take"));
    // Samples 4 units in from the left edge, halfway down: a button at (200, 300) that is 40 high
    // is probed at (204, 320).
    EXPECT_TRUE(NearColour(PixelAt(*shot, take.X + 4.0f, take.Y + take.Height / 2.0f), Green, 30));
    const engine::Rect icon = ScreenRect(*row->Find("Icon"));
    EXPECT_GT(icon.Width, 0.0f);
}

}  // namespace
}  // namespace app
