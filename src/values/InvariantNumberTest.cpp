/*
 * Exercises the number parsers while the global C++ locale uses a decimal comma and grouping
 * points. The fixture installs that locale before each test and puts the old one back afterwards.
 * Each table pairs a text with the expected result and value, and a parser that followed the
 * locale would misread entries such as 1,5.
 */
#include "values/InvariantNumber.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

namespace ProjectUtils {
namespace {

// A process locale with "," as the decimal point must change nothing.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with code 3 means groups of three digits; the text "3" would mean groups of
    // 51.
    std::string do_grouping() const override { return "\3"; }
};

// The parsers are static members, named bare in the cases below.
class InvariantNumberTest : public testing::Test, protected InvariantNumber {
protected:
    void SetUp() override {
        // The new locale owns the facet and deletes it, so nothing here frees it. global returns
        // the locale it replaces, which is kept for TearDown.
        m_Previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    }
    // The global locale belongs to the whole process, so leaving it changed would affect tests
    // that run later.
    void TearDown() override { std::locale::global(m_Previous); }

private:
    std::locale m_Previous;
};

TEST_F(InvariantNumberTest, UnsignedIntegers) {
    struct Case {
        std::string text;
        bool ok;
        std::uint32_t value;
    };
    const std::vector<Case> cases{
        {"12", true, 12},         {" 12 ", true, 12},
        {"\t7\r\n", true, 7},     {"+5", true, 5},
        {"-0", true, 0},          {"4294967295", true, 4294967295u},
        {"4294967296", false, 0}, {"-1", false, 0},
        {"1,200", false, 0},      {"1.5", false, 0},
        {"", false, 0},           {"  ", false, 0},
        {"+", false, 0},          {"1 2", false, 0},
        {"0x10", false, 0},       {"99999999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A starting value other than 0 shows that a failed parse really clears the output.
        std::uint32_t value = 77;
        EXPECT_EQ(TryParseUInt32(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(InvariantNumberTest, SignedIntegers) {
    struct Case {
        std::string text;
        bool ok;
        std::int32_t value;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int
    // literal.
    const std::vector<Case> cases{
        {"-3", true, -3},         {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0},        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::int32_t value = 77;
        EXPECT_EQ(TryParseInt32(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(InvariantNumberTest, Doubles) {
    struct Case {
        std::string text;
        bool ok;
        double value;
    };
    const std::vector<Case> cases{
        {"1.5", true, 1.5},  {"1.5e3", true, 1500}, {"-2.25", true, -2.25}, {" +3 ", true, 3},
        {".5", true, 0.5},   {"5.", true, 5},       {"1E-2", true, 0.01},   {"0", true, 0},
        {"1,5", false, 0},   {"1,000.5", false, 0}, {"1e", false, 0},       {"e5", false, 0},
        {".", false, 0},     {"inf", false, 0},     {"NaN", false, 0},      {"0x1p3", false, 0},
        {"1e400", false, 0}, {"", false, 0},        {"1.2.3", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 77;
        EXPECT_EQ(TryParseDouble(c.text, value), c.ok);
        // Exact comparison is sound here: the parser and the compiler both round to the nearest
        // double, so 1E-2 and 0.01 are the same value.
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
}  // namespace ProjectUtils
