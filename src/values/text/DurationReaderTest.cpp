/*
 * Runs the reader over a table of texts and checks both the returned flag and the span, since a
 * failed read can still write one.
 */
#include "values/text/DurationReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "values/Duration.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;
using DaySpan = std::chrono::duration<std::int64_t, std::ratio<86400>>;

TEST(DurationReaderTest, TextUtilsReaderWantsAPositiveSpan) {
    struct Case {
        std::string text;
        bool ok;
        TimeSpan expected;
    };
    // "-3d" fails with its negative span kept, while "5M" shows that units are case-sensitive and
    // "x5d" that the whole amount must parse.
    const std::vector<Case> cases{
        {"2d", true, DaySpan(2)}, {"3h", true, 3h},  {"15m", true, 15min},
        {"45s", true, 45s},       {"0d", false, 0s}, {"-3d", false, -DaySpan(3)},
        {"5", false, 0s},         {"", false, 0s},   {"5M", false, 0s},
        {"x5d", false, 0s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeSpan span{};
        EXPECT_EQ(TextUtils::DurationReader::Read(c.text, span), c.ok);
        EXPECT_EQ(span, c.expected);
    }
}

}  // namespace
}  // namespace ProjectUtils
