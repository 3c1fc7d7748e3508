#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/FallbackTextMeasurer.h"

namespace engine::widgets {
namespace {

// A text in a box of 100 x 30 at size 20: 10 units per character, lines 24 high.
class TextFitTest : public ::testing::Test {
protected:
    Text& Make(std::string text, bool wrap = false) {
        GameObject* object = m_Engine.GetScenes().GetActiveScene().CreateObject("Label");
        object->GetRectTransform().SetSizeDelta({100.0f, 30.0f});
        Text* label = object->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetWordWrap(wrap);
        label->SetText(std::move(text));
        return *label;
    }
    static float SizeOf(const TextLayout& layout) { return layout.Lines.front().Runs.front().Size; }

    Engine m_Engine;
    FallbackTextMeasurer m_Measurer;
};

TEST_F(TextFitTest, ALongWordShrinksToTheLargestSizeThatFitsItsBox) {
    Text& label = Make("Gesundheitszustand");  // 18 characters: 180 wide at its size
    EXPECT_FLOAT_EQ(SizeOf(label.GetLayout(m_Measurer, 100.0f)), 20.0f) << "it keeps its size unless asked";
    label.SetMinFontSize(8);
    const TextLayout& fitted = label.GetLayout(m_Measurer, 100.0f);
    EXPECT_FLOAT_EQ(SizeOf(fitted), 11.0f);  // 18 x 5.5 = 99
    EXPECT_LE(fitted.MaxLineWidth, 100.0f);
}

TEST_F(TextFitTest, ShrinkingStopsAtTheSmallestSizeAndLeavesTextsThatFitAlone) {
    Text& tooLong = Make("Lebensmittelgeschäftsinhaberin und mehr");
    tooLong.SetMinFontSize(12);
    EXPECT_FLOAT_EQ(SizeOf(tooLong.GetLayout(m_Measurer, 100.0f)), 12.0f);
    Text& fits = Make("Job");
    fits.SetMinFontSize(8);
    EXPECT_FLOAT_EQ(SizeOf(fits.GetLayout(m_Measurer, 100.0f)), 20.0f);
}

TEST_F(TextFitTest, WrappedTextShrinksUntilItsLinesFitTheBoxsHeight) {
    // Two lines of 24 do not fit 30; at 12 (lines 14.4 high) "aaaa bbbb cccc" wraps into two lines.
    Text& label = Make("aaaa bbbb cccc dddd", true);
    EXPECT_EQ(label.GetLayout(m_Measurer, 100.0f).Lines.size(), 2u);
    label.SetMinFontSize(6);
    const TextLayout& fitted = label.GetLayout(m_Measurer, 100.0f);
    EXPECT_LE(fitted.Size.Y, 30.0f);
    EXPECT_GE(SizeOf(fitted), 10.0f);
    // A taller box takes the text back to its size.
    label.GetRectTransform().SetSizeDelta({100.0f, 60.0f});
    EXPECT_FLOAT_EQ(SizeOf(label.GetLayout(m_Measurer, 100.0f)), 20.0f);
}

}  // namespace
}  // namespace engine::widgets
