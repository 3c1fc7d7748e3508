/*
 * Checks the two halves of ReplyJson: Parse, which limits nesting while reading, and the integer
 * readers, which narrow a parsed number only when it fits. The kind of exception is part of what
 * is checked: malformed text gives the library's parse_error, and too deep a nesting gives
 * std::invalid_argument. ToInteger reports a misfit as nullopt, whereas IntegerMember throws and
 * keeps its fallback for missing or null members.
 */
#include "util/web/ReplyJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace ProjectUtils {
namespace {

// Repeats open and close the same number of times around inner: Nested(2, "[", "]") gives "[[1]]".
// An open text may hold several levels itself, as {"a":[ does.
std::string Nested(int levels, const char* open, const char* close, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < levels; ++i) {
        text += close;
    }
    return text;
}

// [1,1,...,1]
std::string FlatArray(int count) {
    std::string text = "[1";
    for (int i = 1; i < count; ++i) {
        text += ",1";
    }
    return text + "]";
}

struct NestingCase {
    const char* Label;
    std::string Text;
    bool Read;
};

// Each case uses Parse's default limit, ReplyJson::MaxNesting.
class ReplyJsonNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(ReplyJsonNestingTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    if (GetParam().Read) {
        EXPECT_NO_THROW(ReplyJson::Parse(GetParam().Text));
    } else {
        EXPECT_THROW(ReplyJson::Parse(GetParam().Text), std::invalid_argument);
    }
}

// Depth counts from 0, so 64 arrays occupy depths 0 to 63 and pass, and the 65th opens at depth 64
// and is refused. The mixed case repeats a pair of levels 64 / 2 + 1 = 33 times, which makes 66.
// The unclosed openings must give invalid_argument and not parse_error, which shows that the limit
// strikes before the missing end is noticed.
INSTANTIATE_TEST_SUITE_P(
    Depths, ReplyJsonNestingTest,
    ::testing::Values(NestingCase{"arraysAtTheLimit", Nested(ReplyJson::MaxNesting, "[", "]"), true},
                      NestingCase{"arraysBeyond", Nested(ReplyJson::MaxNesting + 1, "[", "]"), false},
                      NestingCase{"objectsAtTheLimit", Nested(ReplyJson::MaxNesting, R"({"a":)", "}"), true},
                      NestingCase{"objectsBeyond", Nested(ReplyJson::MaxNesting + 1, R"({"a":)", "}"), false},
                      NestingCase{"mixedBeyond", Nested(ReplyJson::MaxNesting / 2 + 1, R"({"a":[)", "]}"),
                                  false},
                      // Brackets inside a text are letters, not nesting.
                      NestingCase{"bracketsInAText", "[\"" + std::string(10000, '[') + "\"]", true},
                      // A reply of nothing but "[": refused long before its end.
                      NestingCase{"onlyOpenings", std::string(1 << 20, '['), false},
                      NestingCase{"flatAndLong", FlatArray(20000), true}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(ReplyJsonTest, ReadsWhatTheLibraryReadsAndRefusesWhatIsNotJson) {
    EXPECT_EQ(ReplyJson::Parse(R"({"status":0,"data":[1,{"a":"b"}]})"),
              nlohmann::json::parse(R"({"status":0,"data":[1,{"a":"b"}]})"));
    EXPECT_EQ(ReplyJson::Parse("null"), nullptr);
    // Covers empty text, markup, a cut-off object, a trailing comma and a second value after the
    // first.
    for (const char* text : {"", "<html>", "{\"a\":", "[1,]", "{} {}"}) {
        EXPECT_THROW(ReplyJson::Parse(text), nlohmann::json::parse_error) << text;
    }
    // With a limit of 1 the outer array, at depth 0, is allowed and the inner one, at depth 1, is
    // not.
    EXPECT_THROW(ReplyJson::Parse("[[1]]", 1), std::invalid_argument);
    EXPECT_NO_THROW(ReplyJson::Parse("[1]", 1));
}

// Numbers of outside data are narrowed only when they fit: no wrap-around, no cast of a float.
TEST(ReplyJsonIntegerTest, AnIntegerIsReadOnlyWithinItsType) {
    struct Case {
        const char* Text;
        std::optional<int> AsInt;
        std::optional<std::int64_t> AsInt64;
    };
    // The rows sit at the edges of both types. 18446744073709551615 is still parsed as an unsigned
    // integer but exceeds int64, while the 27-digit number exceeds 64 bits and becomes a float, so
    // it is refused by kind. 2.0 is refused too, although its value is whole.
    const Case cases[] = {
        {"0", 0, 0},
        {"-2147483648", -2147483648, -2147483648LL},
        {"2147483647", 2147483647, 2147483647LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"4294967296", std::nullopt, 4294967296LL},
        {"-4294967296", std::nullopt, -4294967296LL},
        {"9223372036854775807", std::nullopt, 9223372036854775807LL},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"195555555555555555555555555", std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"2.0", std::nullopt, std::nullopt},
        {"0.5", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const nlohmann::json value = nlohmann::json::parse(c.Text);
        EXPECT_EQ(ReplyJson::ToInteger<int>(value), c.AsInt) << c.Text;
        EXPECT_EQ(ReplyJson::ToInteger<std::int64_t>(value), c.AsInt64) << c.Text;
        // ordered_json is a separate type, so this exercises the Json template parameter.
        EXPECT_EQ(ReplyJson::ToInteger<std::int64_t>(nlohmann::ordered_json::parse(c.Text)), c.AsInt64)
            << c.Text;
    }
    // A json built from an int is stored as signed, so these go through ToInteger's signed branch,
    // unlike non-negative numbers parsed from text.
    EXPECT_EQ(ReplyJson::ToInteger<std::uint8_t>(nlohmann::json(255)), 255);
    EXPECT_EQ(ReplyJson::ToInteger<std::uint8_t>(nlohmann::json(256)), std::nullopt);
    EXPECT_EQ(ReplyJson::ToInteger<std::uint32_t>(nlohmann::json(-1)), std::nullopt);
}

// The fallback of 1 differs from the stored 5, so a wrongly used fallback would show. The same
// member "c" fits int64 but throws for int, and the text "5" is not converted to a number.
TEST(ReplyJsonIntegerTest, AMemberMissingOrNullGivesTheFallbackAndOneOutOfRangeThrows) {
    const nlohmann::json reply = nlohmann::json::parse(R"({"a":5,"b":null,"c":4294967296,"d":"5"})");
    EXPECT_EQ(ReplyJson::IntegerMember<int>(reply, "a", 1), 5);
    EXPECT_EQ(ReplyJson::IntegerMember<int>(reply, "b", 1), 1);
    EXPECT_EQ(ReplyJson::IntegerMember<int>(reply, "none", 1), 1);
    EXPECT_EQ(ReplyJson::IntegerMember<std::int64_t>(reply, "c"), 4294967296LL);
    EXPECT_THROW(ReplyJson::IntegerMember<int>(reply, "c"), std::invalid_argument);
    EXPECT_THROW(ReplyJson::IntegerMember<int>(reply, "d"), std::invalid_argument);
}

}  // namespace
}  // namespace ProjectUtils
