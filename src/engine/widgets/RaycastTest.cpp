/*
 * Exercises raycasts and directly delivered pointer events on small object trees built in a real
 * Engine. The fixture supplies a root that fills its parent area and has no graphic, so it never
 * shows up among the hits; Add hangs image objects below it, and NamesAt turns the hits at a point
 * into names to compare.
 */
#include "engine/widgets/Raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/pointer/ExecutePointerEvents.h"

namespace engine::widgets {
namespace {

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        m_Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Canvas");
        RectTransform& rt = m_Root->GetRectTransform();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, 0});
    }
    // The console switch is shared by the whole process, so it is turned on again for the tests
    // that follow.
    void TearDown() override { Log::SetConsoleEnabled(true); }

    GameObject* Add(GameObject* parent, const std::string& name, Rect rect) {
        GameObject* o = parent->CreateChild(name);
        RectTransform& rt = o->GetRectTransform();
        // With anchors and pivot all at the lower-left corner, rect is measured from the parent's
        // lower-left corner. A child at {10, 10} of a parent at {0, 0} therefore starts at canvas
        // point {10, 10}.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({rect.X, rect.Y});
        rt.SetSizeDelta({rect.Width, rect.Height});
        o->AddComponent<Image>();
        return o;
    }

    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (GameObject* hit : RaycastAll(m_Engine.GetScenes(), point)) {
            names.push_back(hit->GetName());
        }
        return names;
    }

    Engine m_Engine;
    GameObject* m_Root = nullptr;
};

TEST_F(RaycastTest, EveryObjectUnderThePointTopMostFirst) {
    GameObject* back = Add(m_Root, "Back", {0, 0, 200, 200});
    Add(back, "Button", {10, 10, 50, 50});
    Add(m_Root, "Cover", {0, 0, 390, 844});
    GameObject* quiet = Add(m_Root, "Quiet", {0, 0, 390, 844});
    quiet->GetComponent<Image>()->SetRaycastTarget(false);

    // Button spans 10 to 60 on both axes, so it holds {20, 20} but not {100, 100}; Back ends at
    // 200 and misses {300, 300}. Quiet is drawn last over all three points, yet is absent because
    // it is no raycast target.
    EXPECT_EQ(NamesAt({20, 20}), (std::vector<std::string>{"Cover", "Button", "Back"}));
    EXPECT_EQ(NamesAt({100, 100}), (std::vector<std::string>{"Cover", "Back"}));
    EXPECT_EQ(NamesAt({300, 300}), (std::vector<std::string>{"Cover"}));
}

TEST_F(RaycastTest, MasksGroupsAndInactiveObjectsHideWhatIsBelowThem) {
    GameObject* masked = Add(m_Root, "Masked", {0, 0, 100, 100});
    masked->AddComponent<Mask>();
    Add(masked, "Outside", {0, 150, 50, 50});
    GameObject* grouped = Add(m_Root, "Grouped", {200, 0, 100, 100});
    grouped->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Add(grouped, "Inner", {0, 0, 50, 50});
    GameObject* off = Add(m_Root, "Off", {0, 0, 100, 100});
    off->SetActive(false);

    // The point lies inside Outside, which spans y 150 to 200, but above the mask's top edge at
    // 100.
    EXPECT_TRUE(NamesAt({20, 170}).empty());
    // The point is inside both Grouped and Inner, so the group must silence its own object as well
    // as its child.
    EXPECT_TRUE(NamesAt({220, 20}).empty());
    // Off covers the same area and is drawn later, so it would come first if it were active.
    EXPECT_EQ(NamesAt({20, 20}), (std::vector<std::string>{"Masked"}));
}

// A press, enter, exit and release handed to a control reach it alone, and a click made by code
// clicks it as a tap would.
TEST_F(RaycastTest, EventsHandedToAControlReachItAlone) {
    GameObject* panel = Add(m_Root, "Panel", {0, 0, 200, 200});
    auto* outer = panel->AddComponent<Button>();
    GameObject* object = Add(panel, "Ok", {0, 0, 50, 50});
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    int outerClicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    outer->OnClick.AddListener([&] { ++outerClicks; });

    PointerEventData data;
    ExecutePointerEnter(object, data);
    ExecutePointerDown(object, data);
    EXPECT_TRUE(button->IsPressed());
    // Leaving the control while it is held ends its pressed look; coming back and releasing must
    // not count as a click either.
    ExecutePointerExit(object, data);
    EXPECT_FALSE(button->IsPressed());
    ExecutePointerEnter(object, data);
    ExecutePointerUp(object, data);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 0) << "a release is no click";
    ExecutePointerClick(object);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(outerClicks, 0);
    // A null target must be accepted; the call has only to return.
    ExecutePointerClick(nullptr);
}

}  // namespace
}  // namespace engine::widgets
