/*
 * Runs the layout components inside a real engine, with a fake screen and a fake safe area whose
 * values the tests change directly. The fixture builds one panel whose layout targets its own
 * rectangle; a test sets sizes and minimums first, then calls Init, and ticks frames to see later
 * changes. The last two tests use the same engine for the panel resizer and for the behaviour that
 * switches automatic layout off.
 */
#include "util/layout/EditorSafeArea.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"
#include "util/layout/SafeArea.h"
#include "util/layout/SafeAreaLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "util/layout/DisableAutolayoutBehaviour.h"
#include "util/layout/PanelResizerBehaviour.h"

namespace GraphicUtils {
namespace {

class FakeScreen final : public IScreen {
public:
    // Public and read again on each call, so a test can resize the screen after the layout has
    // taken its pointer.
    engine::Vector2 Size{1080, 2400};
    engine::Vector2 GetScreenSizeInPixels() const override { return Size; }
};

class FakeSafeArea final : public ISafeArea {
public:
    engine::Rect Area;
    engine::Rect GetSafeAreaInPixels() const override { return Area; }
};

class SafeAreaLayoutTest : public ::testing::Test {
protected:
    SafeAreaLayoutTest() {
        // Console logging is global state, so the destructor switches it back on for the tests
        // that follow.
        engine::Log::SetConsoleEnabled(false);
        m_Panel = m_Engine.GetScenes().GetActiveScene().CreateObject("Panel");
        m_Layout = m_Panel->AddComponent<SafeAreaLayout>();
        // Init is left to the tests, because it applies the margins at once and they must set the
        // screen and the minimums before it.
        m_Layout->m_target = &m_Panel->GetRectTransform();
    }
    ~SafeAreaLayoutTest() override { engine::Log::SetConsoleEnabled(true); }

    void Frame() { m_Engine.Tick(1.0f / 60.0f); }

    engine::Engine m_Engine;
    std::shared_ptr<FakeScreen> m_Screen = std::make_shared<FakeScreen>();
    std::shared_ptr<FakeSafeArea> m_Area = std::make_shared<FakeSafeArea>();
    // Bare pointers to objects made through m_Engine, usable only while it lives.
    engine::GameObject* m_Panel = nullptr;
    SafeAreaLayout* m_Layout = nullptr;
};

TEST_F(SafeAreaLayoutTest, InsetsBecomeCanvasMarginsOnInit) {
    m_Area->Area = {0, 0, 1080, 2300};  // a 100-pixel top inset
    m_Layout->Init(m_Area, m_Screen);
    EXPECT_NEAR(m_Layout->GetPixelsToUnitsRatio(), 1.1889f, 1e-4f);
    // The top inset is (2400 - 2300) * 1.1889 = 118.9, rounded to 119; the other edges touch the
    // screen's and give 0.
    EXPECT_EQ(m_Layout->GetCurrentOffsets(), (SafeAreaLayout::Offsets{0, 0, 119, 0}));
    engine::RectTransform& rt = m_Panel->GetRectTransform();
    EXPECT_EQ(rt.GetAnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rt.GetAnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rt.GetOffsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rt.GetOffsetMax(), (engine::Vector2{0, -119}));
}

TEST_F(SafeAreaLayoutTest, MarginsRoundHalvesToEvenAndKeepTheirMinimum) {
    // One unit per pixel on a screen of the reference resolution.
    m_Screen->Size = {1284, 2500};
    // The last two values are width and height, so XMax is 1244 and YMax 2497.5. That leaves 12.5
    // on the left, 40 on the right, 2.5 at the top and 13.5 at the bottom.
    m_Area->Area = {12.5f, 13.5f, 1284 - 12.5f - 40, 2500 - 13.5f - 2.5f};
    m_Layout->m_minScreenOffset = {20, 2};
    m_Layout->Init(m_Area, m_Screen);
    // Left rounds to 12 and is raised to the minimum of 20; right stays 40. Top rounds down to 2
    // and bottom up to 14, which tells half-to-even from rounding halves up.
    EXPECT_EQ(m_Layout->GetCurrentOffsets(), (SafeAreaLayout::Offsets{20, 40, 2, 14}));
}

TEST_F(SafeAreaLayoutTest, WithoutASafeAreaOnlyTheMinimumMarginsApply) {
    m_Layout->m_minScreenOffset = {20, 30};
    m_Layout->Init(nullptr, m_Screen);
    // With the area equal to the screen each computed margin is 0, so X of the minimum fills left
    // and right, and Y top and bottom.
    EXPECT_EQ(m_Layout->GetCurrentOffsets(), (SafeAreaLayout::Offsets{20, 20, 30, 30}));
}

TEST_F(SafeAreaLayoutTest, FollowsAChangedSafeAreaOnTheNextFrame) {
    m_Area->Area = {0, 0, 1080, 2400};
    m_Layout->Init(m_Area, m_Screen);
    Frame();
    // A value the layout would not choose itself: if it rewrote the target on every frame, the 5
    // would be gone after the tick.
    m_Panel->GetRectTransform().SetOffsetMin({5, 5});
    Frame();
    EXPECT_EQ(m_Panel->GetRectTransform().GetOffsetMin(), (engine::Vector2{5, 5}))
        << "untouched while unchanged";
    // 84.1 * 1.1889 is 99.99, which rounds to 100. The height shrinks by the same amount, so the
    // top edge stays at the screen's.
    m_Area->Area = {0, 84.1f, 1080, 2400 - 84.1f};  // 100 units of bottom inset
    Frame();
    EXPECT_EQ(m_Layout->GetCurrentOffsets(), (SafeAreaLayout::Offsets{0, 0, 0, 100}));
    EXPECT_EQ(m_Panel->GetRectTransform().GetOffsetMin(), (engine::Vector2{0, 100}));
}

TEST_F(SafeAreaLayoutTest, ANotchedPhoneIsSimulatedOnlyForTallScreens) {
    struct Case {
        engine::Vector2 Screen;
        engine::Rect Expected;
    };
    // The first screen has the phone's own size and loses 150 pixels at both top and bottom: 2778
    // - 300 = 2478. The second is half as large, so its inset halves to 75. The third, with a
    // ratio of 0.5625 against the phone's 0.4622, is too wide and stays whole.
    for (const Case& c : std::vector<Case>{{{1284, 2778}, {0, 150, 1284, 2478}},
                                           {{642, 1389}, {0, 75, 642, 1239}},
                                           {{1080, 1920}, {0, 0, 1080, 1920}}}) {
        m_Screen->Size = c.Screen;
        EXPECT_EQ(EditorSafeArea(m_Screen).GetSafeAreaInPixels(), c.Expected) << c.Screen.X;
    }
    // The loop leaves the screen at its last case, 1080 by 1920.
    EXPECT_EQ(SafeArea(m_Screen).GetSafeAreaInPixels(), (engine::Rect{0, 0, 1080, 1920}));
}

TEST_F(SafeAreaLayoutTest, AScreenWithoutPixelsKeepsTheMinimumMargins) {
    // The pixel ratio divides by these sizes; the guard returns 0 instead, which turns every inset
    // into 0 and leaves the minimums.
    m_Screen->Size = {0, 0};
    m_Layout->m_minScreenOffset = {4, 6};
    m_Layout->Init(m_Area, m_Screen);
    EXPECT_EQ(m_Layout->GetCurrentOffsets(), (SafeAreaLayout::Offsets{4, 4, 6, 6}));
}

// These tests never call Init, so the fixture's own layout stays idle while their frames run.
class LayoutBehavioursTest : public SafeAreaLayoutTest {};

TEST_F(LayoutBehavioursTest, APanelFollowsItsContentsHeight) {
    engine::GameObject* root = m_Engine.GetScenes().GetActiveScene().CreateObject("Root");
    // Kept inactive until the fields are set: OnEnable returns without resizing while the content
    // or the panel is null.
    root->SetActive(false);
    engine::GameObject* content = root->CreateChild("Content");
    content->GetRectTransform().SetSizeDelta({100, 300});
    auto* resizer = root->AddComponent<ProjectUtils::PanelResizerBehaviour>();
    resizer->m_Content = &content->GetRectTransform();
    resizer->m_Panel = &root->GetRectTransform();
    resizer->m_DeltaHeight = 40.4f;
    resizer->m_MinHeight = 200;
    root->SetActive(true);
    // Activation alone resizes, with no frame in between: 300 + 40.4 = 340.4, rounded to 340.
    EXPECT_EQ(root->GetRectTransform().GetRect().Height, 340);
    content->GetRectTransform().SetSizeDelta({100, 50});
    Frame();
    // 50 + 40.4 = 90.4 is under the minimum, so 200 is used.
    EXPECT_EQ(root->GetRectTransform().GetRect().Height, 200) << "never below the minimum";
}

TEST_F(LayoutBehavioursTest, AutomaticLayoutRunsForThreeFramesAfterEnabling) {
    engine::GameObject* list = m_Engine.GetScenes().GetActiveScene().CreateObject("List");
    auto* group = list->AddComponent<engine::widgets::VerticalLayoutGroup>();
    auto* fitter = list->AddComponent<engine::widgets::ContentSizeFitter>();
    group->SetEnabled(false);
    fitter->SetEnabled(false);
    // Inactive while the switcher is added, so that its target is set before it is first enabled.
    list->SetActive(false);
    auto* switcher = list->AddComponent<ProjectUtils::DisableAutolayoutBehaviour>();
    switcher->m_Target = list;
    list->SetActive(true);
    // Both components were disabled by hand above, so finding them enabled shows that the switcher
    // turned them on. The third tick, after the loop, turns them off.
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        EXPECT_TRUE(group->IsEnabled() && fitter->IsEnabled()) << frame;
    }
    Frame();
    EXPECT_FALSE(group->IsEnabled());
    EXPECT_FALSE(fitter->IsEnabled());
    list->SetActive(false);
    list->SetActive(true);
    EXPECT_TRUE(group->IsEnabled()) << "again on every enabling";

    // Disabled and enabled again before its frames are up: it counts them afresh, once.
    Frame();
    // One frame of the current count has passed; the two ticks below make three since that
    // activation but only two since this restart.
    switcher->SetEnabled(false);
    switcher->SetEnabled(true);
    Frame();
    Frame();
    EXPECT_TRUE(group->IsEnabled()) << "the first count would have ended here";
    Frame();
    EXPECT_FALSE(group->IsEnabled());
    // A count left over from the interrupted run would still show up here.
    EXPECT_EQ(m_Engine.GetRoutines().GetRunningCount(), 0u);
}

}  // namespace
}  // namespace GraphicUtils
