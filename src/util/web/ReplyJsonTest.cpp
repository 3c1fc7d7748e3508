#include "util/web/ReplyJson.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ProjectUtils {
namespace {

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

class ReplyJsonNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(ReplyJsonNestingTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    if (GetParam().Read) {
        EXPECT_NO_THROW(ReplyJson::Parse(GetParam().Text));
    } else {
        EXPECT_THROW(ReplyJson::Parse(GetParam().Text), std::invalid_argument);
    }
}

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
    for (const char* text : {"", "<html>", "{\"a\":", "[1,]", "{} {}"}) {
        EXPECT_THROW(ReplyJson::Parse(text), nlohmann::json::parse_error) << text;
    }
    EXPECT_THROW(ReplyJson::Parse("[[1]]", 1), std::invalid_argument);
    EXPECT_NO_THROW(ReplyJson::Parse("[1]", 1));
}

}  // namespace
}  // namespace ProjectUtils
