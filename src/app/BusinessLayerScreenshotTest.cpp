/*
 * Opens the business layer in a game drawn offscreen and follows its first three cells through a
 * purchase, checking which face is active and what colour its buttons have on the picture. The
 * fixture binds a clock that stands still and activates one item before each test. The test then
 * alternates between changing the game, ticking frames and taking a fresh shot, since a shot keeps
 * showing the moment it was taken.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "engine/GameObject.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/UpdateDispatcher.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/time/IServerTime.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr const char* Button = "Canvas/MainView/Content/BusinessButton";
constexpr Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Rgba Green{0x2E, 0x9E, 0x4F, 0xFF};
constexpr Rgba Grey{0xA7, 0xA7, 0xA7, 0xFF};
constexpr Rgba Blue{0x3A, 0x86, 0xFF, 0xFF};

// Both readings give the same second however many frames pass, so a cooldown that starts under
// this clock does not run down by it. The two must agree, as callers may use either.
class SteadyServerTime final : public ProjectUtils::IServerTime {
public:
    bool IsAvailable() const override { return true; }
    ProjectUtils::ServerDateTime GetCurrentTime() const override {
        return ProjectUtils::ServerDateTime(std::chrono::seconds(1767225600));
    }
    std::int64_t GetCurrentTimeStamp() const override { return 1767225600; }
};

// The business layer drawn offscreen: the faces of the chain's cells as the player meets them.
class BusinessLayerScreenshotTest : public testing::GameScreenshotTest {
protected:
    void BeforeStart() override {
        m_Game->Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(
            std::make_shared<SteadyServerTime>());
    }
    void SetUp() override {
        GameScreenshotTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a game that may not have started.
        if (HasFatalFailure()) {
            return;
        }
        // Every test starts with this item active, with three frames for the game to react before
        // the business button is tapped.
        Resolve<GameCore::IItemsNameProcessor>()->Activate("AdditionalJob1.2");
        m_Game->Tick(3);
    }

    // Gives null while the layer has not been created, so it is of use only after the button has
    // been tapped.
    engine::GameObject* Cell(const std::string& business) {
        auto* layer = Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::Business);
        return layer ? layer->GetGameObject().Find("Scroll/Viewport/Content/" + business) : nullptr;
    }
    // A point just inside the left edge of the object, half way down.
    static Rgba LeftOf(const SDL_Surface& shot, const engine::GameObject& object) {
        // ScreenRect already counts from the top like the picture, so Y is not turned over. A
        // rectangle at X 20, Y 100 and 40 high is sampled at (24, 120), near the edge and away
        // from what is drawn in the middle.
        const engine::Rect r = ScreenRect(object);
        return PixelAt(shot, r.X + 4.0f, r.Y + r.Height / 2.0f);
    }
    // A face counts only if all its parents are active too; one that does not exist counts as not
    // shown.
    static bool Shows(engine::GameObject& cell, const char* face) {
        engine::GameObject* object = cell.Find(face);
        return object && object->IsActiveInHierarchy();
    }
};

// Set LIFESIM_BUSINESS_SCREENSHOT=<file.png> and LIFESIM_BUSINESS_OWNED_SCREENSHOT=<file.png> to
// keep the pictures.
TEST_F(BusinessLayerScreenshotTest, TheCellsShowTheirFourFacesOnTheScreen) {
    m_Game->Tap(Button);
    m_Game->Tick(40);
    engine::GameObject* first = Cell("business_1");
    engine::GameObject* second = Cell("business_2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto shot = Shot("LIFESIM_BUSINESS_SCREENSHOT");
    ASSERT_TRUE(Shows(*first, "ForSale"));
    ASSERT_TRUE(Shows(*second, "Locked"));
    EXPECT_TRUE(NearColour(LeftOf(*shot, *first->Find("ForSale/BuyLocked")), Grey, 12)) << "too few coins";
    EXPECT_TRUE(NearColour(LeftOf(*shot, *first->Find("Back")), White, 12)) << "the cell's card";

    // Setting the balance is followed by a posted update, so the first cell can change from
    // BuyLocked to Buy before the tap.
    Resolve<GameCore::Balance>()->Set(ProjectUtils::BigNumber(1'000'000));
    Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    m_Game->Tick(2);
    ASSERT_TRUE(Shows(*first, "ForSale/Buy"));
    m_Game->Tap(first->Find("ForSale/Buy")->GetPath());
    m_Game->Tick(5);
    engine::GameObject* third = Cell("business_3");
    ASSERT_NE(third, nullptr);
    // Taken anew after the purchase. That one purchase moves two cells: the first becomes owned
    // and the second goes from locked to its cooldown, while the third stays locked.
    shot = Shot("LIFESIM_BUSINESS_OWNED_SCREENSHOT");
    ASSERT_TRUE(Shows(*first, "Owned"));
    ASSERT_TRUE(Shows(*second, "Cooldown"));
    ASSERT_TRUE(Shows(*third, "Locked"));
    EXPECT_TRUE(NearColour(LeftOf(*shot, *first->Find("Owned/Upgrade")), Green, 12)) << "the upgrade button";
    EXPECT_TRUE(NearColour(LeftOf(*shot, *second->Find("Cooldown/Video")), Blue, 12))
        << "the speed-up button";
    // The tools at work stay over the counting business's picture, clear of its title and time.
    engine::GameObject* tools = second->Find("Cooldown/Icon/WorkAnimation");
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(tools->IsActiveInHierarchy());
    // The icon's rectangle counts Y down and the tools' corners count it up, so each corner is
    // turned over first: with the icon from 300 to 360, a corner at Y 520 is row 324 and lies
    // inside. One pixel of slack allows for rounding. All four corners are tested because, once
    // turned, two opposite ones no longer bound the tool.
    const engine::Rect icon = ScreenRect(*second->Find("Cooldown/Icon"));
    for (const char* path : {"Position0/Tool", "Position1/Tool"}) {
        // Turned tools: every corner.
        for (const engine::Vector2& corner : tools->Find(path)->GetRectTransform().GetWorldCorners()) {
            EXPECT_GE(corner.X, icon.X - 1.0f) << path;
            EXPECT_LE(corner.X, icon.X + icon.Width + 1.0f) << path;
            EXPECT_GE(ScreenHeight - corner.Y, icon.Y - 1.0f) << path;
            EXPECT_LE(ScreenHeight - corner.Y, icon.Y + icon.Height + 1.0f) << path;
        }
    }
    // The canvas is 390 wide, so no cell may stick out at either side.
    for (engine::GameObject* cell : {first, second, third}) {
        const engine::Rect r = ScreenRect(*cell);
        EXPECT_GE(r.X, 0.0f) << cell->GetName();
        EXPECT_LE(r.X + r.Width, 390.0f) << cell->GetName();
    }
}

}  // namespace
}  // namespace app
