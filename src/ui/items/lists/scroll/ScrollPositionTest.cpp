/*
 * Checks the scroll arithmetic on a small scene with round numbers. The fixture builds a scroll
 * view, its viewport and its content; each test then adds rows or leaves the content empty. Focus
 * positions are checked both from the calculator's results and by scrolling the view through
 * ItemsListFocusBehaviour and reading the focused row back.
 */
#include "ui/items/lists/scroll/ScrollPositionCalculator.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "ui/items/lists/scroll/ItemsListFocusBehaviour.h"

namespace ItemsListView {
namespace {

// A 400-high viewport over a content of rows of 100, top to bottom (or bottom to top).
class ScrollPositionTest : public ::testing::Test {
protected:
    ScrollPositionTest() {
        // The console setting is static and outlives the fixture, so the destructor turns it on
        // again.
        engine::Log::SetConsoleEnabled(false);
        Engine.GetScenes().Register("Main", [](engine::Scene&) {});
        Engine.GetScenes().Load("Main");
        engine::GameObject* root = Engine.GetScenes().GetActiveScene().CreateObject("Scroll");
        root->GetRectTransform().SetSizeDelta({300, 400});
        Scroll = root->AddComponent<engine::widgets::ScrollRect>();
        engine::GameObject* viewport = root->CreateChild("Viewport");
        // Anchors stretched over the parent with a zero size delta make the viewport exactly as
        // large as the root, 300 by 400.
        viewport->GetRectTransform().SetAnchorMin({0, 0});
        viewport->GetRectTransform().SetAnchorMax({1, 1});
        viewport->GetRectTransform().SetSizeDelta({0, 0});
        Content = viewport->CreateChild("Content");
        engine::RectTransform& rt = Content->GetRectTransform();
        // Anchors and pivot at the top edge make the content hang from the viewport's top and grow
        // downwards as rows are added.
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({1, 1});
        rt.SetPivot({0.5f, 1});
        Scroll->SetViewport(&viewport->GetRectTransform());
        Scroll->SetContent(&rt);
    }
    ~ScrollPositionTest() override { engine::Log::SetConsoleEnabled(true); }

    // Call it once per test: the height is set for these rows alone, while the children are added
    // to those already there.
    void Rows(int count, bool topToBottom = true) {
        Content->GetRectTransform().SetSizeDelta({0, count * 100.0f});
        for (int i = 0; i < count; ++i) {
            engine::RectTransform& row = Content->CreateChild("Row" + std::to_string(i))->GetRectTransform();
            row.SetAnchorMin({0.5f, 1});
            row.SetAnchorMax({0.5f, 1});
            row.SetPivot({0.5f, 1});
            row.SetSizeDelta({300, 100});
            // Bottom to top with 3 rows puts row 0 at place 2 and row 2 at place 0, so the child
            // order is the reverse of the order on screen.
            const int place = topToBottom ? i : count - 1 - i;
            row.SetAnchoredPosition({0, -100.0f * place});
        }
    }

    engine::Engine Engine;
    engine::widgets::ScrollRect* Scroll = nullptr;
    engine::GameObject* Content = nullptr;
};

TEST_F(ScrollPositionTest, RowsToNormalizedPositionsAndTheFocusedRow) {
    Rows(10);
    const ScrollPositionCalculator top(*Scroll, 1.0f, 0.0f);
    EXPECT_TRUE(top.IsScrollingPossible());
    EXPECT_TRUE(top.HasFromTopToBottomItemsOrder());
    // Row 3's top lies 300 below the top of a content 1000 high.
    EXPECT_FLOAT_EQ(top.GetLocalItemPosition(3), 700.0f);
    EXPECT_FLOAT_EQ(top.GetScrollNormalizedPosition(0), 1.0f);
    // (700 - 400) / (1000 - 400) = 0.5.
    EXPECT_FLOAT_EQ(top.GetScrollNormalizedPosition(3), 0.5f);
    EXPECT_FLOAT_EQ(top.GetScrollNormalizedPosition(9), 0.0f) << "clamped";

    ItemsListFocusBehaviour focus;
    focus.m_Scroll = Scroll;
    focus.Focus(3);
    EXPECT_NEAR(Scroll->GetNormalizedPosition().Y, 0.5f, 1e-4f);
    EXPECT_EQ(top.GetFocusedItemIndex(), 3);
    // An explicit string_view selects the overload by name. Row 6 lies at 400, which gives scroll
    // position 0, the last one reached without clamping.
    focus.Focus(std::string_view("Row6"));
    EXPECT_EQ(top.GetFocusedItemIndex(), 6);
    // An unknown name falls back to index 0, so the view returns to the top.
    focus.Focus(std::string_view("Nobody"));
    EXPECT_EQ(top.GetFocusedItemIndex(), 0);

    // Halfway between rows 2 and 3: the earlier one.
    focus.Focus(3);
    // The offset moves the focus point from 700 to 750, which is 50 away from both row 2 at 800
    // and row 3 at 700.
    const ScrollPositionCalculator offset(*Scroll, 1.0f, 50.0f);
    EXPECT_EQ(offset.GetFocusedItemIndex(), 2);
}

TEST_F(ScrollPositionTest, ContentNoTallerThanTheViewStaysAtTheTop) {
    // 300 of content in a view of 400 leaves nothing to scroll, so even row 2 maps to the top.
    Rows(3);
    const ScrollPositionCalculator calculator(*Scroll, 1.0f, 0.0f);
    EXPECT_FALSE(calculator.IsScrollingPossible());
    EXPECT_FLOAT_EQ(calculator.GetScrollNormalizedPosition(2),
                    ScrollPositionCalculator::TopNormalizedPosition);
    EXPECT_EQ(calculator.GetFocusedItemIndex(), 0);
}

TEST_F(ScrollPositionTest, ShortBottomToTopListsReportTheirLastRow) {
    // The rows lie at 100, 200 and 300 from the bottom, so the last child is the one at the top.
    Rows(3, false);
    const ScrollPositionCalculator calculator(*Scroll, 1.0f, 0.0f);
    EXPECT_FALSE(calculator.HasFromTopToBottomItemsOrder());
    EXPECT_EQ(calculator.GetFocusedItemIndex(), 2);
}

// The row count is checked before any row is read, so an empty content gives -1.
TEST_F(ScrollPositionTest, NoRows) {
    const ScrollPositionCalculator calculator(*Scroll, 1.0f, 0.0f);
    EXPECT_EQ(calculator.GetFocusedItemIndex(), -1);
}

}  // namespace
}  // namespace ItemsListView
