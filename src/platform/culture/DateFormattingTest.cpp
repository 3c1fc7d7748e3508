/*
 * Checks the text that a culture produces for dates and time spans, with tables of value, pattern
 * and expected string that run through FormatDate and FormatTimeSpan. Date and Span build the
 * inputs from plain numbers. Other tests cover the lists of long date patterns and the replacement
 * of month names, where the culture from the registry has to stay as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/culture/Culture.h"

namespace platform {
namespace {

using namespace std::chrono;

// Goes through local_days, so no time zone shifts the result: the fields passed in are the fields
// printed. A tick is a ten-millionth of a second, so 1'230'000 ticks print as .123.
DateTime Date(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0, std::int64_t ticks = 0) {
    return DateTime(local_days(year(y) / month(m) / day(d)).time_since_epoch() + hours(hh) + minutes(mm) +
                    seconds(ss) + TimeSpan(ticks));
}

TimeSpan Span(int d, int h, int m, int s, std::int64_t ticks = 0) {
    // The parts simply add up, so a negative span is made by negating the whole result, as in
    // -Span(0, 1, 2, 3).
    return days(d) + hours(h) + minutes(m) + seconds(s) + TimeSpan(ticks);
}

struct DateCase {
    const char* Culture;
    const char* Specifier;
    const char* Expected;
};

TEST(DateFormattingTest, CustomPatterns) {
    // The date tells similar specifiers apart: day and month have one digit, which shows padding,
    // and the hour 14 differs between HH (14) and hh (02).
    DateTime date = Date(2024, 1, 5, 14, 7, 9, 1'230'000);
    const DateCase cases[] = {
        {"", "d MMM, yyyy", "5 Jan, 2024"},
        {"", "dd/MM/yyyy", "05/01/2024"},
        {"", "dd.MM hh:mm:ss", "05.01 02:07:09"},
        {"", "yyyy_MM_dd_HH_mm_ss", "2024_01_05_14_07_09"},
        {"", "dddd ddd yy y", "Friday Fri 24 24"},
        {"", "HH:mm:ss.fff FFFF", "14:07:09.123 123"},
        {"", "h tt t", "2 PM P"},
        {"", "'Day' d \\d %d", "Day 5 d 5"},
        {"", "s.FFF", "9.123"},
        {"en", "MMMM d, yyyy", "January 5, 2024"},
        {"ru", "d MMMM yyyy", "5 \u044F\u043D\u0432\u0430\u0440\u044F 2024"},  // genitive next to the day
        {"ru", "MMMM yyyy", "\u044F\u043D\u0432\u0430\u0440\u044C 2024"},
        {"de", "d. MMMM yyyy", "5. Januar 2024"},
        {"fr", "dddd d MMMM yyyy", "vendredi 5 janvier 2024"},
        {"de", "dd/MM/yyyy", "05.01.2024"},  // "/" is the culture's date separator
    };
    for (const auto& c : cases) {
        // The trace names the culture and pattern of a failing row, which the shared EXPECT_EQ
        // line can't show.
        SCOPED_TRACE(std::string(c.Culture) + " " + c.Specifier);
        EXPECT_EQ(Culture::Get(c.Culture)->FormatDate(date, c.Specifier), c.Expected);
    }
}

TEST(DateFormattingTest, StandardPatterns) {
    DateTime date = Date(2024, 1, 5, 14, 7, 9);
    auto invariant = Culture::Invariant();
    EXPECT_EQ(invariant->FormatDate(date, "d"), "01/05/2024");
    EXPECT_EQ(invariant->FormatDate(date, "D"), "Friday, 05 January 2024");
    EXPECT_EQ(invariant->FormatDate(date, ""), "01/05/2024 14:07:09");
    EXPECT_EQ(invariant->FormatDate(date, "s"), "2024-01-05T14:07:09");
    // The sortable form ignores the culture: German would otherwise bring dots into the date.
    EXPECT_EQ(Culture::Get("de")->FormatDate(date, "s"), "2024-01-05T14:07:09");
    EXPECT_EQ(Culture::Get("en")->FormatDate(date, "D"), "Friday, January 5, 2024");
}

TEST(DateFormattingTest, LongDatePatternsComeFullFirstThenLong) {
    auto en = Culture::Get("en")->LongDatePatterns();
    // An ASSERT, because the next lines index the vector and must not run when it is shorter.
    ASSERT_EQ(en.size(), 2u);
    EXPECT_EQ(en[0], "dddd, MMMM d, yyyy");
    EXPECT_EQ(en[1], "MMMM d, yyyy");
    auto ru = Culture::Get("ru")->LongDatePatterns();
    EXPECT_NE(std::find(ru.begin(), ru.end(), "d MMMM yyyy\u202F\u0433."), ru.end());
    // Every game culture has a pattern without a weekday, as the date label needs.
    for (const char* name : {"en", "de", "fr", "ru", "ja", "th", "ar", "hu", "lt", "fi"}) {
        SCOPED_TRACE(name);
        auto patterns = Culture::Get(name)->LongDatePatterns();
        EXPECT_TRUE(std::any_of(patterns.begin(), patterns.end(),
                                [](const std::string& p) { return p.find("ddd") == std::string::npos; }));
    }
}

TEST(DateFormattingTest, MonthNamesCanBeReplaced) {
    // Thirteen names, one more than the months of this calendar year; index 0 is January. The same
    // list serves for both arguments, so the month reads "First" both next to a day and alone.
    std::vector<std::string> names(13, "M");
    names[0] = "First";
    auto culture = Culture::Get("th")->WithMonthNames(names, names);
    EXPECT_EQ(culture->FormatDate(Date(2024, 1, 5), "d MMMM yyyy"), "5 First 2024");
    EXPECT_EQ(culture->FormatDate(Date(2024, 1, 5), "MMMM"), "First");
    // Fetches the culture again to prove that WithMonthNames left the registered one untouched.
    EXPECT_NE(Culture::Get("th")->FormatDate(Date(2024, 1, 5), "MMMM"), "First");
}

struct SpanCase {
    TimeSpan Value;
    const char* Specifier;
    const char* Expected;
};

TEST(DateFormattingTest, TimeSpans) {
    // Custom patterns print only the fields they name: one day and 02:03:04 under hours, minutes
    // and seconds loses the day, and a negative span loses its sign. The constant form "c" keeps
    // both. The two extreme values guard against overflow when the minimum is negated.
    const SpanCase cases[] = {
        {Span(1, 2, 3, 4), "hh\\:mm\\:ss", "02:03:04"},
        {Span(1, 2, 3, 4), "d\\:hh\\:mm\\:ss", "1:02:03:04"},
        {Span(0, 5, 7, 0), "hh\\:mm", "05:07"},
        {Span(3, 0, 0, 0), "dd' days'", "03 days"},
        {Span(0, 0, 0, 1, 5'000'000), "ss\\.ff", "01.50"},
        {Span(0, 0, 0, 1, 5'000'000), "ss\\.FF", "01.5"},
        {Span(0, 0, 0, 1), "%s", "1"},
        {-Span(0, 1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {Span(1, 2, 3, 4), "", "1.02:03:04"},
        {Span(1, 2, 3, 4), "c", "1.02:03:04"},
        {Span(0, 2, 3, 4, 5), "c", "02:03:04.0000005"},
        {-Span(0, 2, 3, 4), "c", "-02:03:04"},
        {Span(1, 2, 3, 4), "g", "1:2:03:04"},
        {Span(0, 2, 3, 4), "G", "0:02:03:04.0000000"},
        // a colon without its escape means nothing to a time span: the constant form is used
        {Span(0, 2, 3, 4), "hh:mm", "02:03:04"},
        {Span(0, 2, 3, 4), "hhh", "02:03:04"},
        {Span(0, 2, 3, 4), "hh\\", "02:03:04"},
        {TimeSpan::max(), "c", "10675199.02:48:05.4775807"},
        {TimeSpan::min(), "c", "-10675199.02:48:05.4775808"},
    };
    auto invariant = Culture::Invariant();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Specifier);
        EXPECT_EQ(invariant->FormatTimeSpan(c.Value, c.Specifier), c.Expected);
    }
}

}  // namespace
}  // namespace platform
