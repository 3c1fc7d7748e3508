/*
 * Checks which date pattern and culture the formatter settles on for a list of languages, and what
 * it then prints. The language tests go through OnLoaded or OnChanged, while the last one feeds
 * pattern lists straight to ChooseFormat.
 */
#include "ui/dates/DateFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/GameDates.h"

namespace GameView {
namespace {

// The result of FromYmd is dereferenced at once, so pass only dates that exist.
GameCore::GameDate Date(int y, int m, int d) {
    return *GameCore::GameDates::FromYmd(y, m, d);
}

TEST(DateFormatterTest, ArabicPrintsEnglishDigitsDayMonthYear) {
    DateFormatter formatter;
    formatter.OnLoaded({"ar", "en"});
    EXPECT_EQ(formatter.GetCulture().Name(), "en");
    EXPECT_EQ(formatter.GetFormat(), "dd/MM/yyyy");
    EXPECT_EQ(formatter.Print(Date(2024, 5, 7)), "07/05/2024");
}

TEST(DateFormatterTest, ThaiUsesTheGamesMonthNames) {
    DateFormatter formatter;
    formatter.OnChanged({"th"});
    const std::string printed = formatter.Print(Date(2024, 5, 7));
    EXPECT_NE(formatter.GetFormat().find("MMMM"), std::string::npos) << formatter.GetFormat();
    EXPECT_NE(printed.find("พฤษภาคม"), std::string::npos) << printed;
}

TEST(DateFormatterTest, EnglishPrintsTheLongDateWithoutAWeekday) {
    DateFormatter formatter;
    // Before any language arrives the format is already the one ChooseFormat falls back to.
    EXPECT_EQ(formatter.GetFormat(), "d MMM, yyyy");
    formatter.OnLoaded({"en"});
    const std::string printed = formatter.Print(Date(2024, 5, 7));
    EXPECT_NE(printed.find("May"), std::string::npos) << printed;
    EXPECT_NE(printed.find("2024"), std::string::npos) << printed;
    // 7 May 2024 was a Tuesday, so a weekday in the pattern would show up here.
    EXPECT_EQ(printed.find("Tuesday"), std::string::npos) << printed;
    // No language keeps the format shown.
    formatter.OnChanged({});
    EXPECT_EQ(formatter.Print(Date(2024, 5, 7)), printed);
}

TEST(DateFormatterTest, ChoosesTheFirstPatternWithoutAWeekdayPreferringAFullYear) {
    struct Case {
        std::vector<std::string> Patterns;
        std::string Expected;
    };
    // In order: weekdays everywhere give the fallback; a two-digit year is taken when no full year
    // is on offer; the first full year beats both an earlier short one and a later full one; an
    // empty list gives the fallback.
    const Case cases[] = {
        {{"dddd, d MMMM yyyy", "ddd d MMM yyyy"}, "d MMM, yyyy"},
        {{"dddd d", "d MMMM yy", "MMMM d"}, "d MMMM yy"},
        {{"dddd, yyyy", "d MMMM yy", "d MMMM yyyy", "yyyy MMMM d"}, "d MMMM yyyy"},
        {{}, "d MMM, yyyy"},
    };
    for (const Case& c : cases) {
        // The lists have 2, 3, 4 and 0 patterns, so the size alone tells which case failed.
        EXPECT_EQ(DateFormatter::ChooseFormat(c.Patterns), c.Expected) << c.Patterns.size();
    }
}

}  // namespace
}  // namespace GameView
