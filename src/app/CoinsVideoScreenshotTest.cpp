/*
 * Sets the video reward to a known amount and count, opens the coins dialog from the main screen
 * and checks its texts, its layout and how far the progress bar is filled. The texts come from the
 * widgets and the rectangles from ScreenRect, while the fill is read from the picture, so all
 * three have to agree on four takes of ten.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/video/CounterBasedReward.h"
#include "app/testing/GameScreenshotTest.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "values/BigNumber.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// The bar's fill, "bar_fill".
constexpr Rgba BarGreen{0x4C, 0xAF, 0x50, 0xFF};
constexpr const char* Dialog = "Canvas/DialogLayer/PopUpLayer/CoinsRewardedVideoDialogPanel";

// The whole game drawn offscreen: the main screen's coins button and its choice dialog.
class CoinsVideoScreenshotTest : public testing::GameScreenshotTest {
protected:
    // Checks nothing for null, so the dialog must be open and the path must name an object with a
    // Text on it.
    std::string Text(const std::string& path) {
        return m_Game->Find(std::string(Dialog) + "/" + path)
            ->GetComponent<engine::widgets::Text>()
            ->GetText();
    }
};

TEST_F(CoinsVideoScreenshotTest, TheCoinsChoiceShowsTheWayToTheNextDoublingInsideThePanel) {
    ASSERT_NE(m_Game->Find("Canvas/MainView/Content/CoinsVideoButton"), nullptr);
    Shot("LIFESIM_MAIN_COINS_BUTTON_SCREENSHOT");
    // Must come before the dialog is opened. A reward of 1000 with four takes counted is what
    // gives "4 of 10", "Reward: 1000" and the doubled "Next: 2000" below.
    Resolve<Ads::VideoReward::CounterBasedReward>()->Reset(ProjectUtils::BigNumber(1000), 4);
    m_Game->Tap("Canvas/MainView/Content/CoinsVideoButton");
    m_Game->Tick(30);
    ASSERT_NE(m_Game->Find(Dialog), nullptr);
    auto shot = Shot("LIFESIM_COINS_VIDEO_SCREENSHOT");

    EXPECT_EQ(Text("Progress/Track/Counter"), "4 of 10");
    EXPECT_EQ(Text("Progress/Reward"), "Reward: 1000");
    EXPECT_EQ(Text("Progress/NextReward"), "Next: 2000");
    const engine::Rect panel = ScreenRect(Dialog);
    const engine::Rect track = ScreenRect(std::string(Dialog) + "/Progress/Track");
    const engine::Rect message = ScreenRect(std::string(Dialog) + "/Message");
    const engine::Rect balance = ScreenRect(std::string(Dialog) + "/Balance");
    // These rectangles count Y down from the top, so a bottom edge no greater than the balance's Y
    // means the track ends above it.
    EXPECT_GT(track.X, panel.X);
    EXPECT_LT(track.X + track.Width, panel.X + panel.Width);
    EXPECT_LE(track.Y + track.Height, balance.Y) << "above the tickets balance";
    EXPECT_GE(ScreenRect(std::string(Dialog) + "/Progress").Y, message.Y);

    // Four takes of ten: the fill reaches 40 % of the way past its rounded start, no further.
    const float y = track.Y + track.Height / 2.0f;
    // The fill starts with a cap as long as the track is high, and only the rest grows with the
    // count. A track at X 50, 260 wide and 20 high is filled up to 50 + 20 + 240 * 0.4 = 166; the
    // samples at 158 and 174 lie on either side of that end.
    const float filled = track.X + track.Height + (track.Width - track.Height) * 0.4f;
    EXPECT_TRUE(NearColour(PixelAt(*shot, track.X + 4.0f, y), BarGreen, 16));
    EXPECT_TRUE(NearColour(PixelAt(*shot, filled - 8.0f, y + 4.0f), BarGreen, 16));
    EXPECT_FALSE(NearColour(PixelAt(*shot, filled + 8.0f, y + 4.0f), BarGreen, 16));
}

}  // namespace
}  // namespace app
