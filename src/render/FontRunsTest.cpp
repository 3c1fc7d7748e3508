/*
 * Checks the splitting and ordering of font runs with two plain functions, Find and Has, in place
 * of real fonts, so the results rest on the code point ranges below and ICU's character data. Each
 * table case is split, compared in logical order, then ordered in place and compared again.
 * Describe turns byte offsets back into text, so a wrong Begin or End shows as wrong text.
 */
#include "render/FontRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {
namespace {

// Three pretend fonts: 0 has Latin, digits, spaces and punctuation; 1 has Arabic, Hebrew and spaces;
// 2 has CJK, Latin and spaces (as a CJK font does); nothing has U+1F600.
bool Has(int font, char32_t c) {
    // Devanagari, Thai and combining marks such as U+0301 lie outside all three ranges, which is
    // how the table reaches characters no font has.
    bool ascii = c < 0x80;
    bool rtl = (c >= 0x590 && c <= 0x6FF);
    bool cjk = (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF);
    switch (font) {
        case 0:
            return ascii;
        case 1:
            return rtl || c == ' ';
        case 2:
            return cjk || ascii;
        default:
            return false;
    }
}

int Find(char32_t c) {
    // The order matters: fonts 0 and 2 both have ASCII, and counting up from 0 gives Latin to font
    // 0 even right after CJK.
    for (int font = 0; font < 3; ++font) {
        if (Has(font, c)) {
            return font;
        }
    }
    return -1;
}

struct Expected {
    std::string Text;
    int Font;
    bool RightToLeft;
    std::string Script;
};

// The text must be the string the runs were split from, since Begin and End index its bytes. The
// order of the runs is kept.
std::vector<Expected> Describe(std::string_view text, const std::vector<FontRun>& runs) {
    std::vector<Expected> out;
    for (const FontRun& run : runs) {
        out.push_back({std::string(text.substr(run.Begin, run.End - run.Begin)), run.Font, run.RightToLeft,
                       run.Script});
    }
    return out;
}

bool operator==(const Expected& a, const Expected& b) {
    return a.Text == b.Text && a.Font == b.Font && a.RightToLeft == b.RightToLeft && a.Script == b.Script;
}

// GoogleTest finds this by argument-dependent lookup and prints readable runs when a comparison
// fails.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << "{\"" << e.Text << "\", " << e.Font << ", " << (e.RightToLeft ? "rtl" : "ltr") << ", \""
        << e.Script << "\"}";
}

struct Case {
    const char* Name;
    std::string Text;
    std::vector<Expected> Logical;
    // Left empty when the drawing order equals Logical; the test then compares with Logical again.
    std::vector<Expected> Display;
};

TEST(FontRunsTest, SplitsByFontDirectionAndScriptThenOrdersForDrawing) {
    const Case cases[] = {
        {"plain Latin is one run of the text font", "Hello, world!", {{"Hello, world!", 0, false, ""}}, {}},
        {"CJK after Latin goes to the CJK font; its space stays with it",
         "Job: 皿洗い 2",
         {{"Job: ", 0, false, ""}, {"皿洗い ", 2, false, ""}, {"2", 0, false, ""}},
         {}},
        {"Latin after CJK goes back to the first font that has it",
         "日本語 (ja)",
         {{"日本語 (", 2, false, ""}, {"ja)", 0, false, ""}},
         {}},
        {"Arabic is one right-to-left run shaped as Arabic", "العربية", {{"العربية", 1, true, "Arab"}}, {}},
        {"a right-to-left line reads its runs from the right",
         "עברית abc",
         {{"עברית ", 1, true, "Hebr"}, {"abc", 0, false, ""}},
         {{"abc", 0, false, ""}, {"עברית ", 1, true, "Hebr"}}},
        {"a right-to-left word inside a left-to-right line keeps its place",
         "ab עב cd",
         {{"ab ", 0, false, ""}, {"עב ", 1, true, "Hebr"}, {"cd", 0, false, ""}},
         {}},
        {"numbers in a right-to-left line read left to right, the line still from the right",
         "12 עב",
         {{"12 ", 0, false, ""}, {"עב", 1, true, "Hebr"}},
         {{"עב", 1, true, "Hebr"}, {"12 ", 0, false, ""}}},
        {"a mark stays with its letter even when no font has it",
         "e\xCC\x81x",
         {{"e\xCC\x81x", 0, false, ""}},
         {}},
        {"a character no font has is left to the text font", "a😀", {{"a😀", 0, false, ""}}, {}},
        {"Devanagari and Thai runs name their scripts",
         "हि ไท",
         {{"हि ", 0, false, "Deva"}, {"ไท", 0, false, "Thai"}},
         {}},
        {"a broken byte still makes a run", "a\xFF", {{"a\xFF", 0, false, ""}}, {}},
        {"empty text has no runs", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<FontRun> runs = SplitIntoFontRuns(c.Text, Find, Has);
        EXPECT_EQ(Describe(c.Text, runs), c.Logical);
        // Works in place, so the logical order has to be compared before this.
        OrderForDisplay(runs, StartsRightToLeft(c.Text));
        EXPECT_EQ(Describe(c.Text, runs), c.Display.empty() ? c.Logical : c.Display);
    }
}

TEST(FontRunsTest, RunsOfOneDirectionKeepTheirOrderWhenTheLineIsReversed) {
    // Two left-to-right runs of different fonts inside a right-to-left line stay in reading order.
    std::string text = "עב ab日本";
    // Splits into the Hebrew word with its space, ab in font 0 and the two ideographs in font 2.
    // Reversing all three puts the ideographs first, and reversing the left-to-right pair back
    // puts ab ahead of them.
    std::vector<FontRun> runs = SplitIntoFontRuns(text, Find, Has);
    OrderForDisplay(runs, true);
    EXPECT_EQ(
        Describe(text, runs),
        (std::vector<Expected>{{"ab", 0, false, ""}, {"日本", 2, false, ""}, {"עב ", 1, true, "Hebr"}}));
}

TEST(FontRunsTest, TheLineDirectionIsItsFirstLetters) {
    EXPECT_FALSE(StartsRightToLeft("abc עב"));
    EXPECT_TRUE(StartsRightToLeft("(12) العربية abc"));
    // Neither digits nor punctuation settle a direction, so this line and the empty one fall back
    // to left to right.
    EXPECT_FALSE(StartsRightToLeft("123 !"));
    EXPECT_FALSE(StartsRightToLeft(""));
}

}  // namespace
}  // namespace engine::render
