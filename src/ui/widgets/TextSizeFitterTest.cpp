/*
 * Takes the fitter through activation, a lone move, a resize, repeated toggling and a disabled
 * spell, checking the background's rectangle or the routine count after each. The order matters,
 * as later sizes and positions build on earlier steps.
 */
#include "ui/widgets/TextSizeFitter.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/GameObject.h"
#include "shell/testing/WidgetStage.h"

namespace {

class TextSizeFitterTest : public ::testing::Test, protected GameView::Testing::WidgetStage {};

TEST_F(TextSizeFitterTest, TheBackgroundFollowsTheTextSizeButNotItsPositionAlone) {
    engine::GameObject* text = m_Root->CreateChild("Text");
    engine::GameObject* back = m_Root->CreateChild("Back");
    text->GetRectTransform().SetSizeDelta({100.0f, 20.0f});
    auto* fitter = m_Root->AddComponent<TextSizeFitter>();
    // Inactive while the rectangles are wired, because OnEnable starts nothing when either is
    // null; activating again then runs it with both set.
    m_Root->SetActive(false);
    fitter->m_TextHolderRectTransform = &text->GetRectTransform();
    fitter->m_TargetRectTransform = &back->GetRectTransform();
    fitter->m_ExtraPadding = {10.0f, 6.0f};
    m_Root->SetActive(true);
    // No frame has run yet: the routine's first pass copies 100 + 10 by 20 + 6 as soon as it
    // starts.
    EXPECT_EQ(back->GetRectTransform().GetSizeDelta(), (engine::Vector2{110.0f, 26.0f}));
    text->GetRectTransform().SetAnchoredPosition({5.0f, 5.0f});
    Frames(2);
    EXPECT_EQ(back->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{0.0f, 0.0f}))
        << "position alone";
    text->GetRectTransform().SetSizeDelta({140.0f, 20.0f});
    Frames(2);
    EXPECT_EQ(back->GetRectTransform().GetSizeDelta(), (engine::Vector2{150.0f, 26.0f}));
    // The earlier move arrives together with the new size.
    EXPECT_EQ(back->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{5.0f, 5.0f}));

    const std::size_t following = m_Engine.GetRoutines().GetRunningCount();
    for (int i = 0; i < 3; ++i) {
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
    EXPECT_EQ(m_Engine.GetRoutines().GetRunningCount(), following) << "one follower, not one per enabling";
    fitter->SetEnabled(false);
    text->GetRectTransform().SetSizeDelta({60.0f, 20.0f});
    Frames(2);
    EXPECT_EQ(back->GetRectTransform().GetSizeDelta(), (engine::Vector2{150.0f, 26.0f})) << "disabled";
}

}  // namespace
