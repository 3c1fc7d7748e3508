/*
 * Checks the markup parser end to end: each sample goes through ParseTextMarkup, and Describe
 * folds the resulting spans into one short string that is compared with the expected one. The
 * table covers tags one at a time, nested, left open and malformed. Further tests feed escaped
 * text back through the same parser and run style tags against the default sheet and against a
 * sheet whose style names itself. The expected strings rest on the base look of white at size 20,
 * since Describe writes out only what differs from it.
 */
#include "engine/widgets/text/TextSpan.h"

#include <gtest/gtest.h>

namespace engine::widgets {
namespace {

constexpr Rgba White{255, 255, 255, 255};

// Joins the spans with "|" and adds a mark only where a span differs from white, size 20 and
// unstyled. An "a", a bold "b" and a plain "c" come out as "a|b b|c".
std::string Describe(const std::vector<TextSpan>& spans) {
    std::string out;
    for (const TextSpan& s : spans) {
        if (!out.empty())
            out += "|";
        // A break is written as a backslash and an n, and the rest is skipped, so a break's own
        // colour or size is not compared.
        if (s.LineBreak) {
            out += "\\n";
            continue;
        }
        out += s.Sprite.empty() ? s.Text : "[" + s.Sprite + "]";
        if (s.Style.Bold)
            out += " b";
        if (s.Style.Italic)
            out += " i";
        // The size is cut to a whole number, so 14.5 would read as s14.
        if (s.Size != 20.0f)
            out += " s" + std::to_string(static_cast<int>(s.Size));
        // Only red and green are written. A colour that differs from white just in blue or alpha
        // still shows, as c255,255.
        if (!(s.Colour == White))
            out += " c" + std::to_string(s.Colour.R) + "," + std::to_string(s.Colour.G);
        if (s.NoBreak)
            out += " nobr";
        if (s.LineIndent != 0.0f)
            out += " ind" + std::to_string(static_cast<int>(s.LineIndent));
        // The alignment is written as its enum number, so the table's "al2" depends on the order
        // of HorizontalAlignment.
        if (s.Align)
            out += " al" + std::to_string(static_cast<int>(*s.Align));
    }
    return out;
}

struct MarkupCase {
    const char* Text;
    const char* Expected;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, Parses) {
    EXPECT_EQ(Describe(ParseTextMarkup(GetParam().Text, White, 20.0f)), GetParam().Expected);
}

// Relative sizes build on the enclosing size: 50% of 20 gives 10, and +4 inside that gives 14. A
// closing tag ends its own style even when another was opened later, and one with nothing to close
// vanishes.
INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupTest,
    ::testing::Values(
        MarkupCase{"plain", "plain"}, MarkupCase{"a<b>b</b>c", "a|b b|c"}, MarkupCase{"<i>x</i>", "x i"},
        MarkupCase{"<b><i>x</b>y</i>", "x b i|y i"}, MarkupCase{"<color=#FF0000>r</color>w", "r c255,0|w"},
        MarkupCase{"<color=\"#00FF00\">g", "g c0,255"}, MarkupCase{"<color=red>r", "r c255,0"},
        MarkupCase{"<size=30>a</size><size=50%>b<size=+4>c", "a s30|b s10|c s14"},
        MarkupCase{"a<sprite name=coin>b", "a|[coin]|b"}, MarkupCase{"<sprite name=\"star\">", "[star]"},
        MarkupCase{"<nobr>x y</nobr> z", "x y nobr| z"}, MarkupCase{"<line-indent=12>x", "x ind12"},
        MarkupCase{"<align=right>x</align>y", "x al2|y"}, MarkupCase{"a\nb<br>c", "a|\\n|b|\\n|c"},
        // What is not a known tag stays as written.
        MarkupCase{"<unknown>x", "<unknown>x"}, MarkupCase{"a < b", "a < b"}, MarkupCase{"<<b>x", "<|x b"},
        MarkupCase{"x<", "x<"}, MarkupCase{"<size=abc>x", "<size=abc>x"},
        MarkupCase{"<color=#GG0000>x", "<color=#GG0000>x"}, MarkupCase{"</b></color>x", "x"},
        MarkupCase{"<style=\"Nope\">x", "<style=\"Nope\">x"},
        // Nothing between noparse tags is a tag; an unclosed one runs to the end.
        MarkupCase{"<b>a<noparse><i>b</i></noparse>c</b>", "a<i>b</i>c b"},
        MarkupCase{"<noparse><sprite name=coin>", "<sprite name=coin>"}));

// A typed text shows as typed inside markup, whatever tags it holds.
TEST(EscapeMarkupTest, TheTextShowsAsWritten) {
    for (const char* typed :
         {"Ann", "<b>Bo</b>", "<sprite name=coin>", "a</noparse><b>b", "</noparse>", ""}) {
        // The whole typed text must come back as one italic span; a split would put a "|" in the
        // result. The empty text must give no span at all.
        EXPECT_EQ(Describe(ParseTextMarkup("<i>" + EscapeMarkup(typed) + "</i>", White, 20.0f)),
                  std::string(typed).empty() ? "" : std::string(typed) + " i")
            << typed;
    }
}

TEST(TextStyleTest, StylesComeFromTheSheet) {
    auto spans = ParseTextMarkup("Earn <style=\"Highlighted\">5</style> now", White, 20.0f);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_TRUE(spans[1].Style.Bold);
    // Compared only with white, so the sheet's colour can change without touching this test.
    EXPECT_FALSE(spans[1].Colour == White);
    EXPECT_FALSE(spans[2].Style.Bold);
    EXPECT_TRUE(spans[2].Colour == White);

    auto reduced = ParseTextMarkup("<style=\"Reduced\">x</style>", White, 20.0f);
    ASSERT_EQ(reduced.size(), 1u);
    // 80% of the base size 20 is 16.
    EXPECT_FLOAT_EQ(reduced[0].Size, 16.0f);
    for (const char* name :
         {"Highlighted", "Highlighted0", "Highlighted1", "Reduced", "Reduced1", "Reduced2"}) {
        EXPECT_NE(TextStyleSheet::Default().Find(name), nullptr) << name;
    }
}

TEST(TextStyleTest, AStyleThatNamesItselfStops) {
    TextStyleSheet sheet;
    // The opening markup asks for its own style again, so a parser that expanded it without a stop
    // would never finish.
    sheet.Set("Loop", {"<style=\"Loop\">", "</style>"});
    auto spans = ParseTextMarkup("<style=\"Loop\">x</style>", White, 20.0f, sheet);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].Text, "x");
}

}  // namespace
}  // namespace engine::widgets
