/*
 * Runs a whole game against an offscreen renderer, opens a welfare layer and judges the result by
 * its pixels. SetUp routes the game's drawing into the fixture's own renderer, so after some ticks
 * the frame can be read back into Shot. Both tests open their layer first, because FirstRow
 * searches the list the player has open, and then hand over to CheckFirstRow. That method looks at
 * the same row twice, with the starting coins and with 100, so a button has to change colour
 * without the layer being opened again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/money/Balance.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "ui/items/lists/GroupItem.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "values/BigNumber.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr Rgba ButtonBlue{0x3A, 0x86, 0xFF, 0xFF};
constexpr Rgba ButtonGrey{0xB8, 0xB8, 0xB8, 0xFF};
constexpr Rgba CellWhite{0xFF, 0xFF, 0xFF, 0xFF};

// The health and happiness layers of a new life, drawn offscreen.
class WelfareLayersScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        engine::Log::SetConsoleEnabled(false);
        Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(Folder.Path());
        // The callback uses the fixture's renderers through this, which is why TearDown empties it
        // before the base class takes them down.
        Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(Game->Engine().GetScenes());
        });
        Game->Game->Start();
        // A failure here leaves Player null; the test body is then skipped, but TearDown still
        // runs and copes with that.
        ASSERT_TRUE(Game->StartNewLife("Kim"));
        Player = std::make_unique<ProjectUtils::Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        // Player was built over *Game, so it goes first.
        Player.reset();
        Game->Engine().SetRenderer({});
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
        OffscreenWidgetTest::TearDown();
    }

    // The first row of two paid services in the open list.
    engine::GameObject* FirstRow() {
        // Without an open list the loop does not run and the result is null, which CheckFirstRow
        // asserts against.
        ItemsListView::ItemsLazyList* list = Player->List();
        for (int i = 0; list != nullptr && i < list->GetItemsCount(); ++i) {
            // Rows are told apart by the dynamic type of their key; other kinds of key are passed
            // over.
            if (dynamic_cast<const ItemsListView::GroupItem*>(list->GetItems()[i].Key.get()) != nullptr) {
                return list->GetItem(i);
            }
        }
        return nullptr;
    }

    // The colour of a button, as drawn: beside its caption, halfway down.
    Rgba ButtonColour(const SDL_Surface& shot, engine::GameObject& button) {
        // Corner 0 is the bottom left and corner 2 the top right, with Y growing upwards, while
        // pixels count down from the top of a screen 844 high. A button from Y 100 to 140 has its
        // middle at 120 and is read at pixel row 724. Eight units in from the left edge keeps the
        // sample off the caption.
        const auto corners = button.GetRectTransform().GetWorldCorners();
        return PixelAt(shot, corners[0].X + 8.0f, 844.0f - (corners[0].Y + corners[2].Y) / 2.0f);
    }

    // Whether anything but the white cell is drawn inside the object.
    bool DrawsSomething(const SDL_Surface& shot, engine::GameObject& object) {
        const auto corners = object.GetRectTransform().GetWorldCorners();
        // Samples a 7 by 7 grid at eighths of the rectangle and leaves out its edges: for a left
        // edge of 20 and a width of 80, x runs 30, 40 and so on to 90.
        for (int i = 1; i < 8; ++i) {
            for (int j = 1; j < 8; ++j) {
                const float x = corners[0].X + (corners[2].X - corners[0].X) * static_cast<float>(i) / 8.0f;
                const float y =
                    844.0f - (corners[0].Y + (corners[2].Y - corners[0].Y) * static_cast<float>(j) / 8.0f);
                if (!NearColour(PixelAt(shot, x, y), CellWhite, 40)) {
                    return true;
                }
            }
        }
        return false;
    }

    void Draw(const char* variable) {
        Game->Tick(ProjectUtils::Testing::PlayerDriver::SettleFrames);
        Shot = m_Renderer->ReadPixels();
        // The picture is written to disk only when the environment variable is set; the checks do
        // not depend on it.
        if (const char* out = std::getenv(variable)) {
            engine::render::SavePng(*Shot, out);
        }
    }

    // A row of two services: both buttons blue while both can be paid, the dearer one grey once
    // the coins fall short of it; each slot shows its own picture.
    void CheckFirstRow(const char* variable) {
        engine::GameObject* row = FirstRow();
        ASSERT_NE(row, nullptr);
        Draw(variable);
        for (int slot = 0; slot < 2; ++slot) {
            engine::GameObject& item = *row->GetChild(slot);
            EXPECT_TRUE(NearColour(ButtonColour(*Shot, *item.Find("TakeButton")), ButtonBlue)) << slot;
            EXPECT_TRUE(DrawsSomething(*Shot, *item.Find("Icon"))) << slot;
        }
        // 100 coins have to cover the service in slot 0 and fall short of the one in slot 1; a
        // change of prices can break this choice.
        Game->Game->GetContexts().Project().Resolve<GameCore::Balance>()->Set(ProjectUtils::BigNumber(100));
        Game->Game->GetContexts().Project().Resolve<ProjectUtils::UpdateDispatcher>()->Post();
        Game->Tick(ProjectUtils::Testing::PlayerDriver::SettleFrames);
        // Read directly and not through Draw, so the saved picture keeps the first state, with
        // both buttons blue.
        Shot = m_Renderer->ReadPixels();
        EXPECT_TRUE(NearColour(ButtonColour(*Shot, *row->GetChild(0)->Find("TakeButton")), ButtonBlue));
        EXPECT_TRUE(NearColour(ButtonColour(*Shot, *row->GetChild(1)->Find("TakeButton")), ButtonGrey));
    }

    // Declared before Game and so destroyed after it: the folder outlives the game that works in
    // it.
    platform::testing::TempFolder Folder;
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> Game;
    std::unique_ptr<ProjectUtils::Testing::PlayerDriver> Player;
    engine::render::SurfacePtr Shot;
};

TEST_F(WelfareLayersScreenshotTest, TheHealthLayerShowsItsServicesWithButtonsThatFollowTheCoins) {
    ASSERT_TRUE(Player->OpenLayer("Health"));
    CheckFirstRow("LIFESIM_HEALTH_SERVICES_SCREENSHOT");
}

TEST_F(WelfareLayersScreenshotTest, TheHappinessLayerShowsItsServicesWithButtonsThatFollowTheCoins) {
    ASSERT_TRUE(Player->OpenLayer("Happiness"));
    CheckFirstRow("LIFESIM_HAPPINESS_SERVICES_SCREENSHOT");
}

}  // namespace
}  // namespace app
