#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/Engine.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Mask.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "render/testing/WidgetKitScreen.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Rgba;
using engine::render::testing::WidgetKitScreen;
// Not int, so that keys never read as row indices.
using Key = std::size_t;
using List = ProjectUtils::LazyListBehaviour<Key>;

constexpr int RowCount = 1000;
constexpr float ViewTop = 300.0f;
constexpr float ViewHeight = 500.0f;

// Rows coloured by the parity of their index; every object made is counted.
class ParityRows final : public ProjectUtils::IItemsFactory<Key> {
public:
    explicit ParityRows(engine::Scene& scene) : m_Scene(scene) {}

    float GetHeight(const Key&) override { return WidgetKitScreen::RowHeight; }
    GameObject* Create(const Key& key, float width) override {
        ++Created;
        GameObject* row = m_Scene.CreateObject("Row" + std::to_string(key));
        row->GetRectTransform().SetSizeDelta({width, WidgetKitScreen::RowHeight});
        engine::render::testing::AddImage(*row, "",
                                          key % 2 == 0 ? WidgetKitScreen::EvenRow : WidgetKitScreen::OddRow)
            ->SetRaycastTarget(false);
        return row;
    }
    bool Release(GameObject*, const Key&) override { return false; }

    int Created = 0;

private:
    engine::Scene& m_Scene;
};

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

class LazyListScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

TEST_F(LazyListScreenshotTest, ListScrolledHalfwayDrawsOnlyTheRowsInView) {
    using namespace engine::render::testing;
    engine::Scene& scene = m_Engine.GetScenes().GetActiveScene();
    GameObject* root = scene.CreateObject("Canvas");
    Stretch(*root);
    AddImage(*root, "", WidgetKitScreen::Background)->SetRaycastTarget(false);
    GameObject* view = root->CreateChild("List");
    PlaceTopLeft(*view, 15.0f, ViewTop, 360.0f, ViewHeight);
    AddImage(*view, "");
    view->AddComponent<engine::widgets::Mask>();
    auto* scroll = view->AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = view->CreateChild("Content");
    Stretch(*content);
    scroll->SetContent(&content->GetRectTransform());

    auto rows = std::make_shared<ParityRows>(scene);
    auto* list = view->AddComponent<List>();
    list->SetScroll(scroll);
    list->SetFactory(rows);
    std::vector<Key> keys(RowCount);
    std::iota(keys.begin(), keys.end(), Key{0});
    list->SetItems(keys, RowCount / 2);
    m_Engine.Tick(1.0f / 60.0f);
    // Halfway: 19750 of the 39500 units the content can move, row 493 at the top, cut by 30.
    const float halfway = (list->GetContentHeight() - ViewHeight) / 2.0f;
    list->SetScrollOffset(halfway);
    m_Engine.Tick(1.0f / 60.0f);
    m_Engine.Tick(1.0f / 60.0f);

    ASSERT_EQ(list->GetContentHeight(), RowCount * WidgetKitScreen::RowHeight);
    ASSERT_FLOAT_EQ(list->GetScrollOffset(), halfway);
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_LIST_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }

    // Each row shows its own parity's colour where it must stand, from the partly hidden top row down.
    const int topRow = static_cast<int>(halfway / WidgetKitScreen::RowHeight);
    for (float y = ViewTop + 2.0f; y < ViewTop + ViewHeight; y += WidgetKitScreen::RowHeight / 2.0f) {
        const int index = static_cast<int>((halfway + y - ViewTop) / WidgetKitScreen::RowHeight);
        SCOPED_TRACE(index);
        EXPECT_GE(index, topRow);
        EXPECT_TRUE(NearColour(PixelAt(*pixels, 195.0f, y),
                               index % 2 == 0 ? WidgetKitScreen::EvenRow : WidgetKitScreen::OddRow));
    }
    // Nothing of the list outside its view.
    for (float y : {ViewTop - 5.0f, ViewTop + ViewHeight + 5.0f, 840.0f}) {
        EXPECT_TRUE(NearColour(PixelAt(*pixels, 195.0f, y), WidgetKitScreen::Background)) << y;
    }
    EXPECT_TRUE(NearColour(PixelAt(*pixels, 8.0f, ViewTop + 100.0f), WidgetKitScreen::Background));

    // Only the rows that have been in view hold objects: those of the first focus and of the
    // halfway view, a screenful or two, not a thousand.
    int realised = 0;
    for (int i = 0; i < list->GetItemsCount(); ++i) {
        if (list->GetItem(i)) {
            ++realised;
            EXPECT_NEAR(i, topRow, 20) << "row " << i << " has an object though it never came near the view";
        }
    }
    EXPECT_EQ(realised, rows->Created);
    EXPECT_LE(realised, 2 * static_cast<int>(ViewHeight / WidgetKitScreen::RowHeight + 2));
    EXPECT_LE(content->GetChildCount(), realised);
}

}  // namespace
}  // namespace app
