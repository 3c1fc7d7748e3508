#include "engine/widgets/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/text/FallbackTextMeasurer.h"

namespace engine::widgets {
namespace {

constexpr Rgba White{255, 255, 255, 255};

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout Lay(std::string_view text, float width, bool wrap = true,
                   HorizontalAlignment align = HorizontalAlignment::Left) {
        return LayOutText(ParseTextMarkup(text, White, 10.0f), width, wrap, align, m_Measurer);
    }
    FallbackTextMeasurer m_Measurer;  // 5 units per character at size 10, lines 12 high
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndMeasures) {
    TextLayout layout = Lay("aaa bbb ccc", 40.0f);
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[0].Runs[0].Text, "aaa bbb ");
    EXPECT_FLOAT_EQ(layout.Lines[0].Width, 35.0f);
    EXPECT_EQ(layout.Lines[1].Runs[0].Text, "ccc");
    EXPECT_FLOAT_EQ(layout.Lines[1].Top, 12.0f);
    EXPECT_FLOAT_EQ(layout.Size.Y, 24.0f);
}

TEST_F(TextLayoutTest, NoWrapNoBreakAndLongWords) {
    EXPECT_EQ(Lay("aaa bbb ccc", 40.0f, false).Lines.size(), 1u);
    TextLayout nobr = Lay("aaa <nobr>bbb ccc</nobr>", 50.0f);
    ASSERT_EQ(nobr.Lines.size(), 2u);
    EXPECT_EQ(nobr.Lines[1].Runs[0].Text, "bbb ccc");
    // A word wider than the line stays whole on its own line.
    TextLayout longWord = Lay("aaaaaaaaaaaa b", 20.0f);
    ASSERT_EQ(longWord.Lines.size(), 2u);
    EXPECT_FLOAT_EQ(longWord.MaxLineWidth, 60.0f);
    // Styled runs of one word are not broken apart.
    EXPECT_EQ(Lay("aaa bb<b>bb</b>", 40.0f).Lines.size(), 2u);
}

// Japanese and Chinese have no spaces: lines break between their characters, but a closing mark
// or a small kana never starts a line and an opening bracket never ends one.
TEST_F(TextLayoutTest, IdeographicTextBreaksBetweenCharactersWhereItMay) {
    struct Case {
        const char* Text;
        float Width;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"仕事を探しましょう", 20.0f, {"仕事を探", "しましょ", "う"}},
        {"ああ。いい", 10.0f, {"あ", "あ。", "いい"}},  // 。 stays with the character before it
        {"あ「いう」", 10.0f, {"あ", "「い", "う」"}},  // 「 goes with what follows it, 」 with what precedes
        {"ジョッキー", 15.0f, {"ジョッ", "キー"}},      // no line starts with ッ or ー
        {"Alex、25歳", 25.0f, {"Alex、", "25歳"}},      // Latin words stay whole beside ideographs
        {"한국어 텍스트", 20.0f, {"한국어 ", "텍스트"}},  // Korean breaks at its spaces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TextLayout layout = Lay(c.Text, c.Width);
        std::vector<std::string> lines;
        for (const TextLine& line : layout.Lines) {
            std::string text;
            for (const TextRun& run : line.Runs) {
                text += run.Text;
            }
            lines.push_back(text);
        }
        EXPECT_EQ(lines, c.Lines);
    }
    EXPECT_EQ(Lay("<nobr>仕事を探しましょう</nobr>", 20.0f).Lines.size(), 1u) << "nobr still holds";
}

TEST_F(TextLayoutTest, AlignmentIndentSpritesAndBreaks) {
    EXPECT_FLOAT_EQ(Lay("ab", 100.0f, true, HorizontalAlignment::Right).Lines[0].Runs[0].X, 90.0f);
    EXPECT_FLOAT_EQ(Lay("ab", 100.0f, true, HorizontalAlignment::Center).Lines[0].Runs[0].X, 45.0f);
    EXPECT_FLOAT_EQ(Lay("<align=center>ab", 100.0f).Lines[0].Runs[0].X, 45.0f);
    EXPECT_FLOAT_EQ(Lay("<line-indent=7>ab", 100.0f).Lines[0].Runs[0].X, 7.0f);
    TextLayout sprite = Lay("a<sprite name=coin>b", 100.0f);
    ASSERT_EQ(sprite.Lines[0].Runs.size(), 3u);
    EXPECT_EQ(sprite.Lines[0].Runs[1].Sprite, "coin");
    EXPECT_FLOAT_EQ(sprite.Lines[0].Runs[1].Width, 10.0f);
    EXPECT_FLOAT_EQ(sprite.Lines[0].Runs[2].X, 15.0f);
    EXPECT_EQ(Lay("a\n\nb", 100.0f).Lines.size(), 3u);
    EXPECT_EQ(Lay("", 100.0f).Lines.size(), 0u);
}

}  // namespace
}  // namespace engine::widgets
