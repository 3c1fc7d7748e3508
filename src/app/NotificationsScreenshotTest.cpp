/*
 * Brings up the notifications dialog by recording an old request and starting the main screen's
 * entry task, then checks its texts and its picture. Widget corners are in world space with Y
 * going up, while the picture's rows go down, so positions are flipped before a pixel is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "rewards/notifications/Notifications.h"
#include "shell/tasks/TasksQueue.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// The height used to flip world Y into picture rows.
constexpr float ScreenHeight = 844.0f;
constexpr const char* Panel = "Canvas/DialogLayer/PopUpLayer/NotificationsDialogPanel";

// The whole game drawn offscreen: the notifications permission dialog over the main screen.
class NotificationsScreenshotTest : public testing::GameScreenshotTest {};

// Set LIFESIM_NOTIFICATIONS_SCREENSHOT=<file.png> to keep the picture.
TEST_F(NotificationsScreenshotTest, ThePermissionDialogShowsOnTheMainScreenWithItsTwoButtons) {
    // Declined four days ago.
    Resolve<PushNotifications::State>()->ReportRequest(m_Game->LocalClock->UnixSeconds() - 4 * 24 * 3600);
    // Started after the earlier request is recorded, so the task decides with that date in place.
    Resolve<GameTasks::TasksQueue>()->StartNextTask("MainOnEnter");
    m_Game->Tick(40);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_NOTIFICATIONS_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    engine::GameObject* panel = m_Game->Find(Panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "Notifications");
    EXPECT_EQ(panel->Find("Accept/Label")->GetComponent<engine::widgets::Text>()->GetText(), "Turn on");
    EXPECT_EQ(panel->Find("Decline/Label")->GetComponent<engine::widgets::Text>()->GetText(), "Not now");
    for (const char* button : {"Accept", "Decline"}) {
        // Corners 0 and 2 are opposite, so their average is the button's middle. With Y at 200 and
        // 260 the middle is 230, and the pixel row is 844 - 230 = 614.
        const auto corners = panel->Find(button)->GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = ScreenHeight - (corners[0].Y + corners[2].Y) / 2.0f;
        EXPECT_FALSE(NearColour(PixelAt(*shot, x, y), Rgba{0xFF, 0xF8, 0xEC, 0xFF}, 16))
            << button << " is drawn";
    }
    // Compared in world space without a flip, so greater is higher: the bell's lower edge must be
    // above the top edge of Accept.
    const auto bell = panel->Find("Bell")->GetRectTransform().GetWorldCorners();
    EXPECT_GT(bell[0].Y, panel->Find("Accept")->GetRectTransform().GetWorldCorners()[2].Y)
        << "the bell stands above the buttons";
}

}  // namespace
}  // namespace app
