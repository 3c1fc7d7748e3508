/*
 * Checks number shortening from the single suffix models up to the finished text. The fixture runs
 * tables of value, specifier and expected text through the default formatter; the plain tests
 * below take the shorteners, the ShortenNumber parts and the models one at a time. When a text is
 * wrong, the model and shortener tests show whether the suffix, the cut or the printing is at
 * fault.
 */
#include "values/text/ABNumberShorteningModel.h"
#include "values/text/BigNumberFormatter.h"
#include "values/text/HybridNumberShorteningModel.h"
#include "values/text/NumberShortener.h"
#include "values/text/ThousandsNumberShorteningModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace TextUtils {
namespace {

using ProjectUtils::BigNumber;

struct Case {
    double value;
    const char* specifier;
    const char* expected;
};

class BigNumberFormatterTest : public testing::Test {
protected:
    // The fixture shares the default setup: "KMBT", letter pairs from 10^15, two digits after the
    // point.
    const BigNumberFormatter m_Formatter = BigNumberFormatter::CreateDefault();

    void Check(const std::vector<Case>& cases) const {
        for (const Case& c : cases) {
            // Hexadecimal output shows the exact double, so values that differ only in their last
            // bits can be told apart in a failure.
            SCOPED_TRACE(testing::Message() << std::hexfloat << c.value << " with specifier \"" << c.specifier << "\"");
            EXPECT_EQ(m_Formatter.Format(c.specifier, BigNumber(c.value)), c.expected);
        }
    }
};

TEST_F(BigNumberFormatterTest, ShortensWithoutRounding) {
    // Digits are cut, never rounded, and trailing zeros vanish: 12.349 gives 12.34 and 1.005 gives
    // 1. In double arithmetic 0.29 * 100 is 28.999999999999996, so simply cutting that product
    // would show 0.28. The largest double has power 308; the hybrid model asks for 308 - 15 + 3 =
    // 296, which is index 97, or 3 * 26 + 19, hence "dt".
    Check({
        {0, "", "0"},
        {0.5, "", "0.5"},
        {1.005, "", "1"},
        {12.345, "", "12.34"},
        {12.349, "", "12.34"},
        {999, "", "999"},
        {999.999, "", "999.99"},
        {1000, "", "1000"},
        {9999, "", "9999"},
        {9999.99, "", "9999.99"},
        {9999.999, "", "9999.99"},
        {10000, "", "10K"},
        {12045, "", "12.04K"},
        {12300, "", "12.3K"},
        {12345, "", "12.34K"},
        {-12345, "", "-12.34K"},
        {99999, "", "99.99K"},
        {999999, "", "999.99K"},
        {999999.999, "", "999.99K"},
        {1000000, "", "1M"},
        {1234567, "", "1.23M"},
        {1e9, "", "1B"},
        {1.5e12, "", "1.5T"},
        {9.99e14, "", "999T"},
        {1e15 - 1, "", "999.99T"},
        {1e15, "", "1aa"},
        {2.5e16, "", "25aa"},
        {1e18, "", "1ab"},
        {1e90, "", "1az"},
        {1e93, "", "1ba"},
        {std::numeric_limits<double>::max(), "", "179.76dt"},
        {0.04, "", "0.04"},
        {1.0001, "", "1"},
        {3.07, "", "3.07"},
        {0.29, "", "0.29"},
        {1e27, "", "1ae"},
        {1e28, "", "10ae"},
        {2.5e28, "", "25ae"},
        {1e24, "", "1ad"},
        {0.30000000000000004, "", "0.3"},
    });
}

TEST_F(BigNumberFormatterTest, SignOfValuesNearZero) {
    // The sign follows the value and not the printed digits: -0.001 keeps its minus though only 0
    // is left of it, while negative zero prints without one.
    Check({
        {-0.001, "", "-0"},
        {-0.0, "", "0"},
        {-2, "", "-2"},
        {-0.5, "", "-0.5"},
    });
}

TEST_F(BigNumberFormatterTest, ReadsPlusAndDigitsFromTheSpecifier) {
    // Plus and digit count are found independently, so ".+3" sets both and "x+0y.1" works despite
    // the stray letters. In "0+" the zero stands before the plus and does not count. ".-1" is no
    // valid count and falls back to two digits.
    Check({
        {12345, "+", "+12.34K"},
        {12345, ".0", "12K"},
        {12345, ".1", "12.3K"},
        {12345, ".3", "12.345K"},
        {0, "+", "0"},
        {0, "+0", "+0"},
        {-0.0, "+0", "+0"},
        {1.5, "+.1", "+1.5"},
        {-2, "+", "-2"},
        {-2, "+0", "-2"},
        {12.345, ".", "12.34"},
        {12.345, ".x", "12.34"},
        {12.345, ". 3 ", "12.345"},
        {12.345, ".+3", "+12.345"},
        {12.345, ".-1", "12.34"},
        {12345, "D", "12.34K"},
        {12345, "x+0y.1", "+12.3K"},
        {12345, "0+", "+12.34K"},
        {std::numeric_limits<double>::quiet_NaN(), "+0", "NaN"},
    });
}

TEST_F(BigNumberFormatterTest, IgnoresTheProcessLocale) {
    // Swaps the usual roles of comma and point and groups digits in threes, so any output that
    // followed the global locale would look different.
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it, so there is no matching delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    Check({{12345, "", "12.34K"}, {1234.5, "", "1234.5"}});
    // The global locale belongs to the whole process and must be put back, or later tests would
    // run with the comma.
    std::locale::global(previous);
}

TEST_F(BigNumberFormatterTest, JustBelowAPowerOfTenNeverShowsAFourthDigitWithASuffix) {
    // Starts at 5 because values just below 10^4 are printed in full and have no suffix; 308 is
    // the highest power of ten a double can hold.
    for (int power = 5; power <= 308; ++power) {
        const double bound = std::stod("1e" + std::to_string(power));
        // The neighbour just below a power of ten is where a power computed by logarithm can
        // easily come out one too high.
        for (const double value : {std::nextafter(bound, 0.0), bound}) {
            // Uses the shortener directly, with the default formatter's settings, because the
            // checks need the integer part and suffix rather than the text.
            const ShortenNumber number =
                BigNumberShortener(std::make_shared<HybridNumberShorteningModel>(
                                       std::make_shared<ThousandsNumberShorteningModel>("KMBT"), 15,
                                       std::make_shared<ABNumberShorteningModel>()),
                                   2, 3)
                    .Shorten(BigNumber(value));
            SCOPED_TRACE(testing::Message() << "1e" << power << " " << number.ToString());
            EXPECT_FALSE(number.cuttedPart.suffix.empty());
            // A power taken one too low would show 10^6 as 1000K, and one too high would show the
            // value just below it as 0.99M; the two bounds catch both.
            EXPECT_LT(number.integerPart, 1000u);
            EXPECT_GE(number.integerPart, 1u);
        }
    }
}

TEST_F(BigNumberFormatterTest, NonFiniteValues) {
    // Infinity is above zero and so takes the plus, but no suffix.
    Check({
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
        {std::numeric_limits<double>::infinity(), "+", "+Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
    });
}

TEST(BigNumberShortenerTest, SplitsIntoParts) {
    const BigNumberShortener shortener(std::make_shared<ThousandsNumberShorteningModel>("KMBT"), 2, 3);
    const ShortenNumber number = shortener.Shorten(BigNumber(-12045));
    EXPECT_EQ(number.sign, -1);
    EXPECT_EQ(number.integerPart, 12u);
    // The fraction .045 is cut to the two digits 04, stored as value 4 with digitsCount 2; without
    // the count the leading zero would be lost and the text would read 12.4K.
    EXPECT_EQ(number.fractionalPart.value, 4u);
    EXPECT_EQ(number.fractionalPart.digitsCount, 2u);
    EXPECT_EQ(number.cuttedPart.digitsCount, 3u);
    EXPECT_EQ(number.cuttedPart.suffix, "K");
    EXPECT_EQ(shortener.Print(BigNumber(12.3)), "12.3");
    EXPECT_EQ(shortener.Print(BigNumber(12.345), 1), "12.3");
    // digits beyond the 32-bit fraction are capped
    EXPECT_EQ(shortener.Print(BigNumber(0.5), 15), "0.5");
    // Twelve digits are asked for, but 1.125 has only three before the zeros begin, and trailing
    // zeros are not counted.
    EXPECT_EQ(shortener.Shorten(BigNumber(1.125), 12).fractionalPart.digitsCount, 3u);
}

TEST(BigNumberShortenerTest, PrintsZerosInsideTheFraction) {
    ShortenNumber number;
    number.integerPart = 3;
    // Value 7 in three digits, which must be padded on the left to 007.
    number.fractionalPart = {7, 3};
    number.cuttedPart.suffix = "M";
    EXPECT_EQ(number.ToString(), "3.007M");
    std::string builder = "x=";
    // Print appends to the given string and keeps what is already there.
    number.Print(builder);
    EXPECT_EQ(builder, "x=3.007M");
}

TEST(NumberShortenerTest, CutsEveryValueAboveOne) {
    const NumberShortener shortener(std::make_shared<ThousandsNumberShorteningModel>("KMBT"), 2);
    // Unlike BigNumberShortener with its uncut limit of 3, this one shortens from the first suffix
    // on, so 1000 is already 1K.
    EXPECT_EQ(shortener.Print(1000), "1K");
    EXPECT_EQ(shortener.Print(999), "999");
    EXPECT_EQ(shortener.Print(-1500), "-1.5K");
    EXPECT_EQ(shortener.Print(1e15 - 1), "999.99T");
}

TEST(NumberShorteningModelTest, Thousands) {
    const ThousandsNumberShorteningModel model("KMBT");
    struct ModelCase {
        std::uint32_t power;
        std::uint32_t cut;
        const char* suffix;
    };
    // Past 12 the last letter repeats and the remainder picks one more: 15 is one run of 12 plus
    // 3, so "TK", and 24 is two full runs, so "TT".
    const std::vector<ModelCase> cases{
        {0, 0, ""},    {2, 0, ""},    {3, 3, "K"},    {5, 3, "K"},    {6, 6, "M"},     {9, 9, "B"},
        {12, 12, "T"}, {14, 12, "T"}, {15, 15, "TK"}, {24, 24, "TT"}, {27, 27, "TTK"},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.power);
        const auto cut = model.Shorten(c.power);
        EXPECT_EQ(cut.digitsCount, c.cut);
        EXPECT_EQ(cut.suffix, c.suffix);
    }
}

TEST(NumberShorteningModelTest, TwoLetters) {
    const ABNumberShorteningModel model;
    struct ModelCase {
        std::uint32_t power;
        std::uint32_t cut;
        const char* suffix;
    };
    // Power 78 has index 25, the last with "a" in front; 81 has index 26 and moves the first
    // letter on to "b".
    const std::vector<ModelCase> cases{
        {0, 0, ""}, {2, 0, ""}, {3, 3, "aa"}, {5, 3, "aa"}, {6, 6, "ab"}, {78, 78, "az"}, {81, 81, "ba"},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.power);
        const auto cut = model.Shorten(c.power);
        EXPECT_EQ(cut.digitsCount, c.cut);
        EXPECT_EQ(cut.suffix, c.suffix);
    }
}

TEST(NumberShorteningModelTest, HybridHandsOverAtTheStartPower) {
    const HybridNumberShorteningModel model(std::make_shared<ThousandsNumberShorteningModel>("KMBT"), 15,
                                            std::make_shared<ABNumberShorteningModel>());
    // 14 is the last power of the first model. From 15 on the pairs start again at "aa", yet
    // digitsCount still counts from the whole number, so 17 cuts 15 digits and leaves up to three
    // in front.
    EXPECT_EQ(model.Shorten(14).suffix, "T");
    EXPECT_EQ(model.Shorten(14).digitsCount, 12u);
    EXPECT_EQ(model.Shorten(15).suffix, "aa");
    EXPECT_EQ(model.Shorten(15).digitsCount, 15u);
    EXPECT_EQ(model.Shorten(17).digitsCount, 15u);
    EXPECT_EQ(model.Shorten(18).suffix, "ab");
    EXPECT_EQ(model.Shorten(18).digitsCount, 18u);
}

TEST(BigNumberFormatterSpecifierTest, PlusModes) {
    EXPECT_EQ(BigNumberFormatter::ReadPlusMode(""), BigNumberFormatter::PlusMode::Idle);
    EXPECT_EQ(BigNumberFormatter::ReadPlusMode(".2"), BigNumberFormatter::PlusMode::Idle);
    EXPECT_EQ(BigNumberFormatter::ReadPlusMode("+"), BigNumberFormatter::PlusMode::Positive);
    EXPECT_EQ(BigNumberFormatter::ReadPlusMode("+.0"), BigNumberFormatter::PlusMode::Positive);
    EXPECT_EQ(BigNumberFormatter::ReadPlusMode("+0"), BigNumberFormatter::PlusMode::PositiveAndZero);
    // The first plus is followed by 1, and the later "+0" is not looked at.
    EXPECT_EQ(BigNumberFormatter::ReadPlusMode("+1+0"), BigNumberFormatter::PlusMode::Positive);
}

}  // namespace
}  // namespace TextUtils
