/*
 * Checks what a FormatArg records about the value it is built from, and the text DefaultFormatter
 * makes of it. The first two tests look at the stored type, the null state and access to stored
 * objects. The last one formats through an invariant culture, so the expected strings do not
 * depend on the machine's locale.
 */
#include "util/text/FormatArg.h"

#include <gtest/gtest.h>

#include "util/text/CompositeFormat.h"
#include "util/text/CultureFormatProvider.h"
#include "util/text/DefaultFormatter.h"

namespace TextUtils {
namespace {

struct Small {
    int Value;
    std::string ToString() const { return "small " + std::to_string(Value); }
};

// Has no ToString, unlike Small, so its ObjectText is expected to be empty while the object itself
// stays readable through As.
struct Large {
    std::string Text;
    std::vector<int> Numbers;
};

TEST(FormatArgTest, RemembersTheTypeItWasMadeFrom) {
    EXPECT_EQ(FormatArg(1).Type(), typeid(int));
    EXPECT_EQ(FormatArg(1L).Type(), typeid(long));
    EXPECT_EQ(FormatArg(1u).Type(), typeid(unsigned));
    EXPECT_EQ(FormatArg(1.0f).Type(), typeid(float));
    EXPECT_EQ(FormatArg("x").Type(), typeid(std::string));
    EXPECT_EQ(FormatArg(std::string_view("x")).Type(), typeid(std::string));
    EXPECT_EQ(FormatArg(Small{1}).Type(), typeid(Small));
    EXPECT_EQ(FormatArg(std::chrono::seconds(1)).Type(), typeid(platform::TimeSpan));
    EXPECT_TRUE(FormatArg().IsNull());
    EXPECT_TRUE(FormatArg(nullptr).IsNull());
}

TEST(FormatArgTest, ObjectsKeepTheirValue) {
    FormatArg small(Small{42});
    ASSERT_NE(small.As<Small>(), nullptr);
    EXPECT_EQ(small.As<Small>()->Value, 42);
    EXPECT_EQ(small.As<Large>(), nullptr);
    EXPECT_EQ(small.ObjectText(), "small 42");

    FormatArg large(Large{"text", {1, 2, 3}});
    FormatArg copy = large;
    ASSERT_NE(copy.As<Large>(), nullptr);
    EXPECT_EQ(copy.As<Large>()->Text, "text");
    EXPECT_EQ(copy.As<Large>()->Numbers.size(), 3u);
    EXPECT_EQ(copy.ObjectText(), "");
    // As reaches stored objects only: a plain number gives null even when asked for its own type.
    EXPECT_EQ(FormatArg(5).As<int>(), nullptr);
}

TEST(FormatArgTest, DefaultTextOfEachKind) {
    CultureFormatProvider invariant(platform::Culture::Invariant());
    auto text = [&](const FormatArg& arg, std::string_view specifier = {}) {
        return DefaultFormatter::FormatValue(specifier, arg, &invariant);
    };
    EXPECT_EQ(text(true), "True");
    EXPECT_EQ(text(false), "False");
    EXPECT_EQ(text('c'), "c");
    EXPECT_EQ(text(static_cast<signed char>(-5)), "-5");
    // The largest 64-bit unsigned value would print as -1 if it passed through a signed integer.
    EXPECT_EQ(text(std::uint64_t{18446744073709551615u}), "18446744073709551615");
    // Widening the float to double first would expose digits such as 0.10000000149, so float needs
    // its own shortest text.
    EXPECT_EQ(text(0.1f), "0.1");
    EXPECT_EQ(text(0.1), "0.1");
    EXPECT_EQ(text("text", "D2"), "text");
    EXPECT_EQ(text(Small{3}), "small 3");
    EXPECT_EQ(text(std::chrono::minutes(90), "hh\\:mm"), "01:30");
    // The duration is far outside the TimeSpan range and is clamped to its limit, not wrapped. The
    // seven decimals are steps of 100 ns.
    EXPECT_EQ(text(std::chrono::milliseconds::max()), "10675199.02:48:05.4775807");
    EXPECT_EQ(text(std::chrono::milliseconds::min()), "-10675199.02:48:05.4775808");
    using namespace std::chrono;
    platform::DateTime date(local_days(year(2024) / 3 / 9).time_since_epoch());
    EXPECT_EQ(text(date, "yyyy-MM-dd"), "2024-03-09");
}

}  // namespace
}  // namespace TextUtils
