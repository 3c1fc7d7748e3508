/*
 * Covers NamedArgsFormatter with both sources of values, an argument list and a resolver, and the
 * errors for broken braces. Tables of format strings pin down the parsing rules, and the last test
 * sends values through a FormatContext.
 */
#include "util/text/NamedArgsFormatter.h"

#include <gtest/gtest.h>

#include <map>

#include "util/text/CultureFormatProvider.h"
#include "util/text/FormatContext.h"
#include "util/text/FormatError.h"
#include "util/text/NamedArg.h"

namespace TextUtils {
namespace {

struct Case {
    const char* Format;
    const char* Expected;
};

TEST(NamedArgsFormatterTest, FillsPlaceholdersByName) {
    CultureFormatProvider invariant(platform::Culture::Invariant());
    // "Coins" is listed twice to show that the first value, 5, is the one printed.
    const NamedArg args[] = {
        {"Coins", 5}, {"Item", "Car"}, {"Price", 2.5}, {"Empty", FormatArg()}, {"Coins", 9}};
    const Case cases[] = {
        {"{{Coins}} {Coins}", "{Coins} 5"},
        {"{Missing}!", "!"},
        {"{Item} costs {Price:0.00}", "Car costs 2.50"},
        {"{Coins:D3}", "005"},
        {"[{Empty}]", "[]"},
        {"{ Coins}", ""},  // names are not trimmed
        {"{coins}", ""},   // and compared exactly
        {"{Item:}", "Car"},
        {"{Coins,5}", ""},  // no alignment part: the name is "Coins,5"
        {"}}{{", "}{"},
        {"no placeholders", "no placeholders"},
        {"", ""},
        {"{}", ""},
        {"{Item:a:b}", "Car"},
        {"x{a{b}y", "xy"},  // the name is "a{b"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(NamedArgsFormatter::Format(&invariant, c.Format, args), c.Expected);
    }
}

TEST(NamedArgsFormatterTest, InconsistentBracesThrow) {
    // Each string leaves one brace unpaired. In "{Coins}}" the placeholder closes normally and the
    // last brace is left over; in "{{Coins}" the opening pair is literal, so the closing brace has
    // no partner.
    const char* broken[] = {"{Coins", "Coins}", "{", "}", "a{", "a}", "{Coins}}", "{{Coins}"};
    for (const char* format : broken) {
        SCOPED_TRACE(format);
        try {
            NamedArgsFormatter::Format(format, {NamedArg{"Coins", 5}});
            // Reached only if Format returns normally, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), "Invalid format: inconsistent braces");
        }
    }
}

TEST(NamedArgsFormatterTest, ResolverSuppliesValues) {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string.
    std::map<std::string, FormatArg, std::less<>> values{{"First", "Ann"}, {"Last", "Lee"}};
    std::vector<std::string> asked;
    auto resolver = [&](std::string_view name) -> FormatArg {
        asked.emplace_back(name);
        auto it = values.find(name);
        return it != values.end() ? it->second : FormatArg();
    };
    EXPECT_EQ(NamedArgsFormatter::Format("{First} {Middle}{Last}", resolver), "Ann Lee");
    // The resolver is asked once per placeholder, in text order, even for "Middle", which has no
    // value.
    EXPECT_EQ(asked, (std::vector<std::string>{"First", "Middle", "Last"}));
    // An empty resolver is accepted and leaves every placeholder blank.
    EXPECT_EQ(NamedArgsFormatter::Format("{First}", NamedArgsFormatter::Resolver()), "");
}

TEST(NamedArgsFormatterTest, ProviderCustomFormatterTakesEveryValue) {
    FormatContext context(platform::Culture::Get("de"));
    EXPECT_EQ(NamedArgsFormatter::Format(&context, "{Value:0.00}", {NamedArg{"Value", 1.5}}), "1,50");
    // No provider is given here, so only the length is checked: "1.50" and "1,50" both have four
    // characters.
    EXPECT_EQ(NamedArgsFormatter::Format("{Value:0.00}", {NamedArg{"Value", 1.5}}).size(), 4u);
}

}  // namespace
}  // namespace TextUtils
