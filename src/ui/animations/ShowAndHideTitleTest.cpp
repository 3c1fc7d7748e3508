/*
 * Takes a title through showing, an interrupted hide and a full hide, checking alpha and scale at
 * each stop.
 */
#include "ui/animations/ShowAndHideTitle.h"

#include <gtest/gtest.h>

#include "engine/widgets/Text.h"
#include "shell/testing/WidgetStage.h"

namespace {

class ShowAndHideTitleTest : public ::testing::Test, protected GameView::Testing::WidgetStage {};

TEST_F(ShowAndHideTitleTest, ATitleShownWhileHidingJumpsToItsStart) {
    engine::GameObject* label = m_Root->CreateChild("Title");
    auto* text = label->AddComponent<engine::widgets::Text>();
    auto* title = m_Root->AddComponent<ShowAndHideTitle>();
    title->m_Text = text;
    title->ShowTitle();
    Seconds(0.4f);
    EXPECT_EQ(text->GetColour().A, 255);
    EXPECT_FLOAT_EQ(label->GetRectTransform().GetLocalScale().X, 1.0f);
    title->HideTitle();
    // Halfway through the 0.2 s hide, so the title is partly faded and shrunk.
    Seconds(0.1f);
    title->ShowTitle();
    // Read before any time passes: the jump to the start happens inside ShowTitle.
    EXPECT_EQ(text->GetColour().A, 0);
    EXPECT_FLOAT_EQ(label->GetRectTransform().GetLocalScale().X, 0.0f);
    Seconds(0.4f);
    EXPECT_EQ(text->GetColour().A, 255);
    title->HideTitle();
    // Outlasts the hide, so these are its end values.
    Seconds(0.3f);
    EXPECT_EQ(text->GetColour().A, 0);
    EXPECT_FLOAT_EQ(label->GetRectTransform().GetLocalScale().X, 0.0f);
}

}  // namespace
