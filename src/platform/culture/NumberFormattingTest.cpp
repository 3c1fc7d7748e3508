/*
 * Pins the text that FormatNumber returns for doubles, floats and 64-bit integers by comparing it
 * with literal strings. Most cases use the culture from Culture::Invariant(), so a specifier's own
 * rules are checked apart from local symbols; cultures fetched by name cover those symbols. The
 * broad double and culture cases sit in tables walked by a loop, while the other tests call
 * directly, because there the C++ type of the argument is part of what is tested. The tests share
 * no state, and EXPECT_EQ lets the remaining cases run after a mismatch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/culture/Culture.h"

namespace platform {
namespace {

// Value is a double, so whole numbers in the table such as 0 or 12345 are converted and take the
// floating-point path; integer arguments have a test of their own.
struct DoubleCase {
    double Value;
    const char* Specifier;
    const char* Expected;
};

TEST(NumberFormattingTest, InvariantDoubles) {
    // Rounding works on the shortest decimal digits, not on the binary value: 2.675 is stored
    // slightly below 2.675, yet F2 must give 2.68. A result that rounds to zero loses its minus
    // sign, as -0.001 does with F2. In custom patterns, commas right before the decimal point or
    // at the end of the integer part each divide by 1000: "0,.0" turns 1234567 into 1234.567 and
    // prints 1234.6. The section is chosen after rounding, so 0.001 with "0.0;(0.0);zero" counts
    // as zero, and an empty second section sends negatives to the first one with a minus sign.
    // Placeholders fill from the right: the seven digits of 1234568 leave "(###)" empty.
    const DoubleCase cases[] = {
        // general form: shortest text that reads back, scientific from 1E+15 and below 1E-05
        {123.456, "", "123.456"},
        {1.1, "", "1.1"},
        {-2.5, "", "-2.5"},
        {0, "", "0"},
        {-0.0, "", "0"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {0.000123, "", "0.000123"},
        {12345, "G3", "1.23E+04"},
        {1234.5678, "G6", "1234.57"},
        {1234.5678, "R", "1234.5678"},
        // fixed and grouped, rounding half away from zero on the printed digits
        {1234.5, "F1", "1234.5"},
        {1234.5, "F", "1234.50"},
        {2.675, "F2", "2.68"},
        {0.125, "F2", "0.13"},
        {-0.125, "F2", "-0.13"},
        {-0.001, "F2", "0.00"},
        {9.999, "F2", "10.00"},
        {1234.5, "N2", "1,234.50"},
        {1234.5, "N0", "1,235"},
        {1234567.891, "N", "1,234,567.89"},
        {-1234.5, "N1", "-1,234.5"},
        {0.5, "P0", "50 %"},
        {0.999, "P0", "100 %"},
        {0.1234, "P1", "12.3 %"},
        {1234.5678, "E2", "1.23E+003"},
        {0.00012, "e1", "1.2e-004"},
        {0, "E2", "0.00E+000"},
        {1234.5, "C", "\u00A41,234.50"},
        {-1234.5, "C", "(\u00A41,234.50)"},
        // custom patterns
        {1.5, "0.00", "1.50"},
        {2.345, "0.00", "2.35"},
        {12.5, "###.###", "12.5"},
        {12.3456, "###.###", "12.346"},
        {0, "###,###", ""},
        {1234567, "###,###", "1,234,567"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567, "#,##0,,", "1"},
        {1234567, "0,.0", "1234.6"},
        {3.14159, "+#0.#", "+3.1"},
        {0.04, "+#0.#", "+0"},
        {-3.14, "#0.#", "-3.1"},
        {0.5, "#.##", ".5"},
        {0, "#.##", ""},
        {0.5, "0.##", "0.5"},
        {7, "00", "07"},
        {123, "0", "123"},
        {-0.4, "0", "0"},
        {5, ".00", "5.00"},
        {12345, "00.00E+0", "12.35E+3"},
        {0.00012, "0.0e0", "1.2e-4"},
        {12345, "0.###E-000", "1.235E004"},
        {0.25, "0%", "25%"},
        {0.0125, "0.0\u2030", "12.5\u2030"},
        {5, "'#'0", "#5"},
        {5, "\\#0", "#5"},
        {5, "Foo", "Foo"},
        {1234.5, "0.0;(0.0)", "1234.5"},
        {-1234.5, "0.0;(0.0)", "(1234.5)"},
        {0, "0.0;(0.0);zero", "zero"},
        {0.001, "0.0;(0.0);zero", "zero"},
        {-1, "0.0;;zero", "-1.0"},
        {1234567.5, "(###) ###-####", "() 123-4568"},
    };
    auto invariant = Culture::Invariant();
    for (const auto& c : cases) {
        // Names the failing row. std::to_string prints six decimals, so 0.00001 appears in the
        // trace as 0.000010.
        SCOPED_TRACE(std::string(c.Specifier) + " of " + std::to_string(c.Value));
        EXPECT_EQ(invariant->FormatNumber(c.Value, c.Specifier), c.Expected);
    }
}

TEST(NumberFormattingTest, NonFiniteValuesPrintTheirSymbols) {
    auto invariant = Culture::Invariant();
    // One specifier of each kind: general, fixed, custom, grouped and percent. The symbol replaces
    // the whole pattern, so P0 adds no percent sign to it.
    for (const char* specifier : {"", "F2", "0.00", "N0", "P0"}) {
        SCOPED_TRACE(specifier);
        EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<double>::quiet_NaN(), specifier), "NaN");
        EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<double>::infinity(), specifier), "Infinity");
        EXPECT_EQ(invariant->FormatNumber(-std::numeric_limits<double>::infinity(), specifier), "-Infinity");
    }
    // The infinity text belongs to the culture: "en" has the sign where the invariant culture has
    // the word.
    EXPECT_EQ(Culture::Get("en")->FormatNumber(std::numeric_limits<double>::infinity(), ""), "\u221E");
}

TEST(NumberFormattingTest, ExtremeDoublesPrintEveryDigit) {
    auto invariant = Culture::Invariant();
    EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<double>::max(), ""), "1.7976931348623157E+308");
    // 1e300 has one leading digit and 300 more after it, hence 301 characters; only the length is
    // checked.
    EXPECT_EQ(invariant->FormatNumber(1e300, "F0").size(), 301u);
    // The smallest denormal is about 4.94E-324, but the single digit 5 is enough to read the same
    // value back.
    EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<double>::denorm_min(), ""), "5E-324");
    EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<double>::denorm_min(), "F2"), "0.00");
}

TEST(NumberFormattingTest, IntegersKeepEveryDigit) {
    auto invariant = Culture::Invariant();
    // The precision of D is a minimum number of digits and the sign is not counted: -5 with D3
    // gives -005, and 123 with D2 stays whole.
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{5}, "D2"), "05");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{-5}, "D3"), "-005");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{123}, "D2"), "123");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{0}, "D"), "0");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{255}, "X"), "FF");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{255}, "x4"), "00ff");
    // Hexadecimal shows the two's complement bits, so -1 in 64 bits is sixteen F digits without a
    // sign.
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    // The minimum has no positive counterpart in std::int64_t, so code that negates the value
    // before printing would overflow here.
    EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<std::int64_t>::min(), ""), "-9223372036854775808");
    EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<std::int64_t>::min(), "N0"),
              "-9,223,372,036,854,775,808");
    // This value is above the signed maximum and prints correctly only if it stays unsigned.
    EXPECT_EQ(invariant->FormatNumber(std::numeric_limits<std::uint64_t>::max(), ""), "18446744073709551615");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{123456789}, ""), "123456789");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{12345}, "G3"), "1.23E+04");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{7}, "F1"), "7.0");
    EXPECT_EQ(invariant->FormatNumber(std::int64_t{1234}, "###,###"), "1,234");
    // D and X are integer format specifiers; a double falls back to the general form.
    EXPECT_EQ(invariant->FormatNumber(2.5, "D2"), "2.5");
    EXPECT_EQ(invariant->FormatNumber(2.5, "X"), "2.5");
}

TEST(NumberFormattingTest, FloatsUseTheirOwnShortestText) {
    auto invariant = Culture::Invariant();
    // Widened to double, 1.1f is about 1.10000002384, so this passes only when the digits are
    // worked out for float.
    EXPECT_EQ(invariant->FormatNumber(1.1f, ""), "1.1");
    EXPECT_EQ(invariant->FormatNumber(1234567.0f, ""), "1234567");
    // A float turns to scientific form at 1E+07, whereas a double does so at 1E+15.
    EXPECT_EQ(invariant->FormatNumber(1e7f, ""), "1E+07");
    EXPECT_EQ(invariant->FormatNumber(0.1f, "F3"), "0.100");
}

TEST(NumberFormattingTest, LongPrecisionsAreCustomPatterns) {
    // Only up to two precision digits make a standard format specifier, so output stays bounded by the format specifier.
    EXPECT_EQ(Culture::Invariant()->FormatNumber(1.5, "F999"), "F999");
    // One digit, the point and 99 decimals make 101 characters. F999 above has no placeholder
    // character, so it comes back as literal text.
    EXPECT_EQ(Culture::Invariant()->FormatNumber(1.5, "F99").size(), 101u);
}

// Inside this struct the name Culture means the field, not the class that the test calls Get on.
struct CultureCase {
    const char* Culture;
    double Value;
    const char* Specifier;
    const char* Expected;
};

TEST(NumberFormattingTest, CulturesWriteTheirOwnSymbols) {
    // Several expected characters look alike on screen: "fr" groups with the narrow space U+202F
    // and "ru" with U+00A0, "sv" uses the minus sign U+2212, and "ar" puts the mark U+200E before
    // its hyphen. "hi" groups three digits and then pairs, so 1234567.5 becomes 12,34,567.5. In
    // custom patterns the point and comma are placeholders for the culture's own separators:
    // "0.00" in "de" prints 1,50.
    const CultureCase cases[] = {
        {"en", 1234.5, "N2", "1,234.50"},
        {"en", 0.25, "P0", "25%"},
        {"en", 1234.5, "C", "$1,234.50"},
        {"de", 1234.5, "N2", "1.234,50"},
        {"de", 1.5, "0.00", "1,50"},
        {"de", 1.5, "F1", "1,5"},
        {"de", 0.25, "P0", "25\u00A0%"},
        {"de", 1234.5, "C", "1.234,50\u00A0\u20AC"},
        {"fr", 1234.5, "N2", "1\u202F234,50"},
        {"fr", -2, "N0", "-2"},
        {"ru", 1234.5, "N2", "1\u00A0234,50"},
        {"ru", 1234.5, "#,##0.0", "1\u00A0234,5"},
        {"ar", 1234.5, "N2", "1,234.50"},
        {"ar", -1, "N0", "\u200E-1"},
        {"hi", 1234567.5, "N1", "12,34,567.5"},
        {"sv", -1, "N0", "\u22121"},
        {"tr", 0.25, "P0", "%25"},
        {"ja", 1234, "C", "\uFFE51,234"},
        {"pt-BR", 1234.5, "N2", "1.234,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Culture) + " " + c.Specifier);
        EXPECT_EQ(Culture::Get(c.Culture)->FormatNumber(c.Value, c.Specifier), c.Expected);
    }
}

}  // namespace
}  // namespace platform
