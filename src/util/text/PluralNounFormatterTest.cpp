/*
 * Tests PluralNounFormatter mainly the way texts use it: registered in a FormatContext and reached
 * through a CompositeFormat placeholder. The cases cover each number of variants, both ways of
 * placing the count, and arguments that are not a PluralNoun.
 */
#include "util/text/PluralNounFormatter.h"

#include <gtest/gtest.h>

#include "util/text/CompositeFormat.h"
#include "util/text/FormatContext.h"
#include "util/text/PluralNoun.h"

namespace TextUtils {
namespace {

class PluralNounFormatterTest : public ::testing::Test {
protected:
    // Without this registration the context would format a PluralNoun by default and never reach
    // the class under test.
    void SetUp() override { m_Context.SetFormatter<PluralNoun>(std::make_shared<PluralNounFormatter>()); }

    std::string Format(std::string_view format, std::uint32_t count) {
        // The count is wrapped in a PluralNoun because the context looks formatters up by exact
        // type; a plain integer would bypass this one.
        return CompositeFormat::Format(&m_Context, format, {FormatArg(PluralNoun(count))});
    }

    FormatContext m_Context{platform::Culture::Invariant()};
};

struct Case {
    const char* Format;
    std::uint32_t Count;
    const char* Expected;
};

TEST_F(PluralNounFormatterTest, English) {
    // With two variants only 1 is singular, so 21 gives "21 days". In ",s" the singular is the
    // empty piece before the comma.
    const Case cases[] = {
        {"{0: day, days}", 1, "1 day"},
        {"{0: day, days}", 5, "5 days"},
        {"{0: day, days}", 0, "0 days"},
        {"{0: day, days}", 21, "21 days"},
        {"{0:^_ day,_ days}", 1, "1 day"},
        {"{0:^_ day,_ days}", 5, "5 days"},
        {"{0:^_/_, many _}", 3, " many 3"},
        {"{0}", 7, "7"},
        {"{0: times}", 2, "2 times"},
        {"{0:,s}", 1, "1"},
        {"{0:,s}", 2, "2s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Format) + " " + std::to_string(c.Count));
        EXPECT_EQ(Format(c.Format, c.Count), c.Expected);
    }
}

TEST_F(PluralNounFormatterTest, RussianThreeForms) {
    const char* format = "{0: \u0434\u0435\u043D\u044C, \u0434\u043D\u044F, \u0434\u043D\u0435\u0439}";
    const std::string day = " \u0434\u0435\u043D\u044C", twoDays = " \u0434\u043D\u044F",
                      fiveDays = " \u0434\u043D\u0435\u0439";
    // All end in 1 but not in 11, which selects the first form.
    for (std::uint32_t n : {1u, 21u, 101u, 121u}) {
        EXPECT_EQ(Format(format, n), std::to_string(n) + day) << n;
    }
    for (std::uint32_t n : {2u, 3u, 22u, 104u}) {
        EXPECT_EQ(Format(format, n), std::to_string(n) + twoDays) << n;
    }
    // 11, 12, 14, 111 and 112 end in digits that would pick another form, were the teens not
    // tested first.
    for (std::uint32_t n : {0u, 5u, 11u, 12u, 14u, 19u, 111u, 112u, 125u}) {
        EXPECT_EQ(Format(format, n), std::to_string(n) + fiveDays) << n;
    }
}

TEST_F(PluralNounFormatterTest, FourFormsSingleOneFirst) {
    EXPECT_EQ(Format("{0:a,b,c,d}", 1), "1a");
    // 21 shares its form with 1 in the three-variant rule, but here it gets "b" because "a" is
    // kept for exactly 1.
    EXPECT_EQ(Format("{0:a,b,c,d}", 21), "21b");
    EXPECT_EQ(Format("{0:a,b,c,d}", 22), "22c");
    EXPECT_EQ(Format("{0:a,b,c,d}", 5), "5d");
    EXPECT_EQ(Format("{0:a,b,c,d}", 11), "11d");
}

TEST_F(PluralNounFormatterTest, TooManyVariantsPrintNoNoun) {
    // Five variants match no rule, so the noun is dropped and the count remains.
    EXPECT_EQ(Format("{0:a,b,c,d,e}", 3), "3");
    // In placeholder mode the count appears only where the variant has "_", so an empty variant
    // prints nothing at all.
    EXPECT_EQ(Format("{0:^a,b,c,d,e}", 3), "");
    EXPECT_EQ(Format("{0:^}", 3), "");
    EXPECT_EQ(Format("{0:^_}", 3), "3");
}

TEST_F(PluralNounFormatterTest, OtherArgumentsGiveNothing) {
    PluralNounFormatter formatter;
    // Calls the formatter directly, since a context would send these arguments to the default
    // formatting.
    EXPECT_EQ(formatter.Format(" day, days", FormatArg(5), nullptr), "");
    EXPECT_EQ(formatter.Format(" day, days", FormatArg(), nullptr), "");
    // An empty specifier still prints the count, and the null provider does not matter because
    // this formatter never uses it.
    EXPECT_EQ(formatter.Format("", FormatArg(PluralNoun::Zero), nullptr), "0");
}

}  // namespace
}  // namespace TextUtils
