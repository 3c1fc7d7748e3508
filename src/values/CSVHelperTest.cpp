/*
 * Checks the typed cell reads under a process locale that writes the decimal point as a comma. The
 * fixture installs that locale before a test and restores the old one after it, and builds a
 * one-row table around the text under test. Several tests start the output at a value the read
 * must replace, so a failed read that leaves old content behind shows up.
 */
#include "values/CSVHelper.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

namespace ProjectUtils {
namespace {

// Only the decimal point differs from the classic locale; number code that consults the global
// locale would then read 1,5 as one and a half.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// One row whose column "V" holds the cell under test.
class CSVHelperTest : public testing::Test {
protected:
    void SetUp() override {
        // The new locale owns the facet and deletes it, so there is no matching delete.
        // std::locale::global returns the locale it replaced.
        m_Previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    }
    // Without this, later tests in the same process would run with the comma locale.
    void TearDown() override { std::locale::global(m_Previous); }

    static CSVTable::Row RowWith(const std::string& cell) {
        // The cell is quoted so that text such as 1,200 stays in one column; a quote inside the
        // text would have to be doubled by the caller.
        const CSVTable table("V,Other\n\"" + cell + "\",x", ',');
        return *table.begin();
    }

private:
    std::locale m_Previous;
};

TEST_F(CSVHelperTest, Text) {
    std::string value = "old";
    EXPECT_TRUE(CSVHelper::Read(RowWith("abc"), "V", value));
    EXPECT_EQ(value, "abc");
    EXPECT_FALSE(CSVHelper::Read(RowWith(""), "V", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(CSVHelper::Read(RowWith("abc"), "Missing", value));
    EXPECT_EQ(value, "");
}

TEST_F(CSVHelperTest, TextRepeatsThePreviousRowWhenEmpty) {
    std::string value;
    EXPECT_TRUE(CSVHelper::Read(RowWith(""), "V", value, "Section1"));
    EXPECT_EQ(value, "Section1");
    EXPECT_TRUE(CSVHelper::Read(RowWith("Section2"), "V", value, "Section1"));
    EXPECT_EQ(value, "Section2");
    EXPECT_FALSE(CSVHelper::Read(RowWith(""), "V", value, ""));
}

TEST_F(CSVHelperTest, UnsignedIntegers) {
    struct Case {
        std::string cell;
        bool ok;
        std::uint32_t value;
    };
    const std::vector<Case> cases{
        {" 12 ", true, 12},
        {"+3", true, 3},
        {"1,200", false, 0},
        {"1.5", false, 0},
        {"-1", false, 0},
        {"", false, 0},
        {"4294967296", false, 0},
        // Out of range is a failed read with 0, never a wrapped or cast number.
        {"4294967295", true, 4294967295u},
        {"1e300", false, 0},
        {"-4294967295", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // 9 is not an expected result, so a read that left value untouched would fail the check
        // below.
        std::uint32_t value = 9;
        EXPECT_EQ(CSVHelper::Read(RowWith(c.cell), "V", value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(CSVHelperTest, UnsignedIntegerWithPrevious) {
    std::uint32_t value = 0;
    EXPECT_TRUE(CSVHelper::Read(RowWith(""), "V", value, 7u));
    EXPECT_EQ(value, 7u);
    EXPECT_TRUE(CSVHelper::Read(RowWith("5"), "V", value, 7u));
    EXPECT_EQ(value, 5u);
    // value still holds 5 here, so the 0 expected next proves that the failed read reset it.
    EXPECT_FALSE(CSVHelper::Read(RowWith("x"), "V", value, std::nullopt));
    EXPECT_EQ(value, 0u);
}

TEST_F(CSVHelperTest, DoublesIgnoreTheProcessLocale) {
    struct Case {
        std::string cell;
        bool ok;
        double value;
    };
    const std::vector<Case> cases{
        {"1.5e3", true, 1500}, {"1.5", true, 1.5}, {" -0.25 ", true, -0.25}, {"1,5", false, 0},
        {"1 000", false, 0},   {"", false, 0},     {"1e400", false, 0},      {"-1e400", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        double value = 9;
        EXPECT_EQ(CSVHelper::Read(RowWith(c.cell), "V", value), c.ok);
        EXPECT_EQ(value, c.value);
    }
    double value = 0;
    EXPECT_TRUE(CSVHelper::Read(RowWith("bad"), "V", value, 2.5));
    EXPECT_EQ(value, 2.5);
}

TEST_F(CSVHelperTest, Decimals) {
    Decimal value;
    EXPECT_TRUE(CSVHelper::Read(RowWith("4.99"), "V", value));
    EXPECT_EQ(value.ToString(), "4.99");
    EXPECT_FALSE(CSVHelper::Read(RowWith("4,99"), "V", value));
    EXPECT_EQ(value, Decimal(0));
    EXPECT_FALSE(CSVHelper::Read(RowWith(""), "V", value));
}

TEST_F(CSVHelperTest, Booleans) {
    struct Case {
        std::string cell;
        bool ok;
        bool value;
    };
    const std::vector<Case> cases{
        {"True", true, true}, {"false", true, false}, {" TRUE ", true, true}, {"fAlSe", true, false},
        {"1", false, false},  {"yes", false, false},  {"", false, false},     {"Truee", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Starts as true, so the cases that expect false also prove that value is written.
        bool value = true;
        EXPECT_EQ(CSVHelper::Read(RowWith(c.cell), "V", value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
}  // namespace ProjectUtils
