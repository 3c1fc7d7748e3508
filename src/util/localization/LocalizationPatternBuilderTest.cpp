/*
 * Feeds a table of patterns to one builder and checks both the text and the returned flag, since
 * an unchanged pattern must still be written to the result.
 */
#include "util/localization/LocalizationPatternBuilder.h"

#include <gtest/gtest.h>

namespace LocalizationUtils {
namespace {

// Pattern and Expected are C++ literals, so "\\n" is a backslash and an n, while "\n" is a real
// line feed.
struct Case {
    const char* Pattern;
    const char* Expected;
    bool Replaced;
};

TEST(LocalizationPatternBuilderTest, ResolvesReferencesAndEscapes) {
    auto table = std::make_shared<TranslationTable>();
    table->Set("GUI/Yes", "Yes");
    table->Set("GUI/No", "No");
    table->Set("GUI/Empty", "");
    LocalizationPatternBuilder builder(table);
    const Case cases[] = {
        {"(GUI/Yes) / (GUI/No)", "Yes / No", true},
        {"Line1\\nLine2", "Line1\nLine2", true},
        {"Line1\\NLine2", "Line1\nLine2", true},
        {"Line1\\tLine2", "Line1\\tLine2", false},
        {"(GUI/Missing)", "(GUI/Missing)", false},
        {"(\\nx)", "(\nx)", true},
        {"\\(GUI/Yes)", "\\(GUI/Yes)", false},
        {"((GUI/Yes)", "(Yes", true},
        {"(GUI/Yes", "(GUI/Yes", false},
        {")(GUI/Yes))", ")Yes)", true},
        {"trailing \\", "trailing \\", false},
        {"(GUI/Empty)!", "!", true},
        {"()", "()", false},
        {"plain", "plain", false},
        {"", "", false},
        {"\\\\n", "\\\\n", false},
    };
    // The flag tells of a replacement, not of a difference in length or content: "(GUI/Empty)!"
    // counts as replaced because the key exists, though its text is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pattern);
        std::string result;
        EXPECT_EQ(builder.TryBuild(c.Pattern, result), c.Replaced);
        EXPECT_EQ(result, c.Expected);
    }
    // This quick test looks for an opening parenthesis alone; it needs neither a closing one nor a
    // known key.
    EXPECT_TRUE(LocalizationPatternBuilder::CouldBePattern("a (b"));
    EXPECT_FALSE(LocalizationPatternBuilder::CouldBePattern("a b)"));
}

}  // namespace
}  // namespace LocalizationUtils
