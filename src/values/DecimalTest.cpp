/*
 * Checks Decimal mostly through text: D parses a literal, an operation runs and ToString shows the
 * result. Printed text is compared because == ignores the scale and could not tell 5.00 from 5.
 * Comparisons by value serve for ordering, for the running total and for one conversion from
 * double. The case tables loop under SCOPED_TRACE, so a failure names its input.
 */
#include "values/Decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "values/NumberDecimalSymbolReplacer.h"

namespace ProjectUtils {
namespace {

// A literal that does not parse is a non-fatal failure: the test runs on with the 0 that TryParse
// leaves.
Decimal D(std::string_view text) {
    Decimal value;
    EXPECT_TRUE(Decimal::TryParse(text, value)) << text;
    return value;
}

TEST(DecimalTest, ParsesInvariantTextKeepingItsScale) {
    struct Case {
        std::string text;
        bool ok;
        std::string printed;
    };
    // The two 29-digit fractions are exact ties at the last digit. Dropping the 5 from ...6785
    // leaves the even 8 alone, while ...6775 moves its odd 7 up, so both end in 678.
    const std::vector<Case> cases{
        {"4.99", true, "4.99"},
        {"1.50", true, "1.50"},
        {" -12 ", true, "-12"},
        {"+0.001", true, "0.001"},
        {"1.5e3", true, "1500"},
        {"1.5E-3", true, "0.0015"},
        {"0.000", true, "0.000"},
        {"007", true, "7"},
        {"79228162514264337593543950335", true, "79228162514264337593543950335"},
        {"79228162514264337593543950336", false, "0"},
        {"1e28", true, "10000000000000000000000000000"},
        {"1e29", false, "0"},
        // more digits than fit are rounded half to even
        {"0.12345678901234567890123456785", true, "0.1234567890123456789012345678"},
        {"0.12345678901234567890123456775", true, "0.1234567890123456789012345678"},
        {"1.00000000000000000000000000005", true, "1.0000000000000000000000000000"},
        {"1e-40", true, "0.0000000000000000000000000000"},
        {"1,5", false, "0"},
        {"1,000", false, "0"},
        {"", false, "0"},
        {"abc", false, "0"},
        {"1e", false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at 99 so that a failed parse has to write 0 itself; a value left untouched would
        // print 99.
        Decimal value(99);
        EXPECT_EQ(Decimal::TryParse(c.text, value), c.ok);
        EXPECT_EQ(value.ToString(), c.printed);
    }
}

TEST(DecimalTest, ComparesByValue) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_LT(D("-1.5"), D("-1.2"));
    EXPECT_LT(D("-0.5"), D("0.3"));
    EXPECT_GT(D("2"), D("1.9999999999999999999999999999"));
    // Both sides have the same digits, at scale 0 and scale 28. Bringing the first to scale 28
    // would take 57 digits, more than 128 bits hold, so a comparison that simply aligns the scales
    // would overflow here.
    EXPECT_GT(D("79228162514264337593543950335"), D("7.9228162514264337593543950335"));
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal(0));
    EXPECT_LT(D("-79228162514264337593543950335"), D("-0.0000000000000000000000000001"));
}

TEST(DecimalTest, Arithmetic) {
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    // A sum keeps the two decimals of its operands, while the quotients below carry no trailing
    // zeros: 10 / 4 prints 2.5 and 6 / 2 prints 3.
    EXPECT_EQ((D("4.99") + D("0.01")).ToString(), "5.00");
    EXPECT_EQ((D("1") - D("0.25")).ToString(), "0.75");
    EXPECT_EQ((D("1.5") * D("2.5")).ToString(), "3.75");
    EXPECT_EQ((D("10") / D("4")).ToString(), "2.5");
    EXPECT_EQ((D("6") / D("2")).ToString(), "3");
    EXPECT_EQ((D("1") / D("3")).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ((D("2") / D("3")).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ((D("1") / D("0.01")).ToString(), "100");
    EXPECT_EQ((-D("2.5")).ToString(), "-2.5");
    Decimal total;
    for (int i = 0; i < 10; ++i) {
        total += D("0.1");
    }
    // Ten additions of 0.1 give exactly one, which binary doubles do not.
    EXPECT_EQ(total, Decimal(1));
}

TEST(DecimalTest, ArithmeticFailures) {
    const Decimal max = D("79228162514264337593543950335");
    EXPECT_THROW(max + Decimal(1), std::overflow_error);
    EXPECT_THROW(max * Decimal(2), std::overflow_error);
    EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
    // a sum that needs more digits keeps the whole part and rounds the fraction
    EXPECT_EQ((D("1e27") + D("0.5")).ToString(), "1000000000000000000000000000.5");
    // The exact sum needs 30 digits. Dropping the final 5 is a tie next to an even 0, so the half
    // disappears, whereas 1e27 above still has room for it.
    EXPECT_EQ((D("1e28") + D("0.5")).ToString(), "10000000000000000000000000000");
}

TEST(DecimalTest, Rounding) {
    EXPECT_EQ(D("2.5").Round().ToString(), "2");
    EXPECT_EQ(D("3.5").Round().ToString(), "4");
    EXPECT_EQ(D("-2.5").Round().ToString(), "-2");
    EXPECT_EQ(D("1.2345").Round(2).ToString(), "1.23");
    EXPECT_EQ(D("1.235").Round(2).ToString(), "1.24");
    EXPECT_EQ(D("1.2").Round(3).ToString(), "1.2");
}

TEST(DecimalTest, FixedDigitsRoundHalvesAwayFromZero) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // 2.005 separates the two rounding rules: half to even would give 2.00. A negative value that
    // rounds to zero must lose its minus sign.
    const std::vector<Case> cases{
        {"1.5", "1.50"}, {"2.005", "2.01"}, {"2.004", "2.00"},  {"-2.005", "-2.01"},
        {"12", "12.00"}, {"0", "0.00"},     {"-0.001", "0.00"}, {"1234567.891", "1234567.89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberDecimalSymbolReplacer::Get(D(c.text)), c.expected);
    }
}

TEST(DecimalTest, DoubleConversions) {
    EXPECT_EQ(D("4.99").ToDouble(), 4.99);
    EXPECT_EQ(D("-1.5e3").ToDouble(), -1500.0);
    // The double nearest 0.1 is not exactly 0.1, so the conversion has to go through the shortest
    // text instead of the exact binary value.
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(Decimal::FromDouble(-2.5), D("-2.5"));
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Decimal::FromDouble(1e30), std::overflow_error);
}

}  // namespace
}  // namespace ProjectUtils
