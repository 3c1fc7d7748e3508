/*
 * Holds the direct text writer to the output of the JSON library: Written runs WriteText into a
 * SaveBytes buffer, Dumped builds the JSON of the same value with ToJson and prints it compactly,
 * and the tests expect equal strings. Feature and Item are sample records that take numbers,
 * texts, optionals, lists and maps through SAVE_RECORD in one go. A few short results, such as
 * null and [], are compared with literals instead. One test checks SaveBytes itself against a
 * std::string that receives the same appends.
 */
#include "frame/save/SaveText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace SaveSystem {
namespace {

enum class Mood : std::uint8_t { Sad = 0, Happy = 2 };
constexpr std::array<Mood, 2> EnumValues(Mood) {
    return {Mood::Sad, Mood::Happy};
}
// Deep is -9223372036854775808, so a detour through a narrower or unsigned type on the way to the
// text would show.
enum class Debt : std::int64_t { Deep = std::numeric_limits<std::int64_t>::min(), None = 0 };
enum class Letter : char { Low = -5, High = 'z' };
// No fixed underlying type here, and 40000 is past the range of a signed 16-bit integer.
enum Plain { PlainFirst, PlainLast = 40000 };

struct Item {
    std::string Name;
    std::int32_t Level = 0;
    bool Active = false;
    ProjectUtils::BigNumber Income;
};
SAVE_RECORD(Item, Name, Level, Active, Income)

struct Feature {
    std::uint64_t Version = 0;
    Mood Feeling = Mood::Sad;
    float Ratio = 0;
    double Exact = 0;
    std::optional<std::string> Maybe;
    std::vector<Item> Items;
    // std::vector<bool> hands out proxy objects rather than bool references, so its elements are a
    // case of their own.
    std::vector<bool> Flags;
    std::map<std::string, std::int64_t> ByName;
    std::map<std::int32_t, std::string> ByNumber;
    std::unordered_map<std::string, int> Unordered;
    std::vector<std::uint8_t> Bytes;
};
SAVE_RECORD(Feature, Version, Feeling, Ratio, Exact, Maybe, Items, Flags, ByName, ByNumber, Unordered, Bytes)

template <typename T>
std::string Written(const T& value) {
    SaveBytes out;
    WriteText(out, value);
    // The view points into out, which dies on return, hence the copy.
    return std::string(out.View());
}

template <typename T>
std::string Dumped(const T& value) {
    // Indent -1 gives the compact form. The replace handler turns invalid UTF-8 into U+FFFD; the
    // library's default would throw on the broken text below.
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The save file's bytes must not move: the text written straight is the JSON's compact text.
TEST(SaveTextTest, ARecordIsWrittenAsItsJsonWouldPrintIt) {
    // The control character \x01 needs an escape, \xC3 starts a two-byte sequence that the
    // following space cuts off, and \xFF cannot occur in UTF-8 at all.
    const std::string texts[] = {
        "",    "plain", "quote \" and \\ back", "tab\tline\n\x01", "Größe 日本", "broken \xC3 utf-8 \xFF",
        "\x7F"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Feature feature;
        feature.Version = std::numeric_limits<std::uint64_t>::max();
        feature.Feeling = Mood::Happy;
        feature.Ratio = 0.1f;
        feature.Exact = 1e300;
        feature.Maybe = text;
        feature.Items = {{text, -7, true, ProjectUtils::BigNumber(1.5e18)}, {"b", 0, false, {}}};
        feature.Flags = {true, false};
        feature.ByName = {{text, std::numeric_limits<std::int64_t>::min()}, {"z", 3}};
        feature.ByNumber = {{-2, text}, {10, "ten"}};
        // The map's order is unspecified, but both texts are made from the same object, so they go
        // through it alike.
        feature.Unordered = {{text, 1}, {"k", 2}};
        feature.Bytes = {0, 255};
        EXPECT_EQ(Written(feature), Dumped(feature));
        EXPECT_EQ(Written(text), Dumped(text));
    }
}

TEST(SaveTextTest, EmptyAndMissingValuesAreWrittenAsTheirJson) {
    const Feature empty;
    EXPECT_EQ(Written(empty), Dumped(empty));
    EXPECT_EQ(Written(std::optional<Item>()), "null");
    EXPECT_EQ(Written(std::vector<Item>()), "[]");
    EXPECT_EQ(Written(std::map<std::string, int>()), "{}");
    EXPECT_EQ(Written(std::int8_t{-128}), Dumped(std::int8_t{-128}));
    EXPECT_EQ(Written(false), "false");
}

TEST(SaveTextTest, SaveBytesHoldWhatWasAppendedAcrossGrowthAndClearing) {
    SaveBytes bytes;
    // The first round builds 146685 bytes, the second just a comma, since piece 0 is empty, and
    // the third nothing, so leftovers of an earlier round would show. The last reaches 979289
    // bytes, far more than the first.
    for (const std::size_t pieces : {3000, 1, 0, 20000}) {
        bytes.Clear();
        std::string expected;
        for (std::size_t i = 0; i < pieces; ++i) {
            const std::string piece(i % 97, static_cast<char>('a' + i % 26));
            bytes += piece;
            bytes += ',';
            expected += piece;
            expected += ',';
        }
        EXPECT_EQ(bytes.Size(), expected.size());
        EXPECT_EQ(bytes.View(), expected);
    }
}

// Numbers with a fraction are printed by hand: every form the library's printing takes (fixed,
// exponent, negative zero, the ends of the range, what JSON cannot hold) must come out the same.
TEST(SaveTextTest, FloatingPointAndBigNumbersAreWrittenAsTheirJsonWouldPrintThem) {
    // 123456789012345678 is not exactly a double; the nearest one is 123456789012345680.
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.5,
                             0.1,
                             100.0,
                             1e15,
                             1e16,
                             1e17,
                             1.234567e18,
                             123456789012345678.0,
                             1e21,
                             1e-5,
                             1e-7,
                             -2.5e-300,
                             1e300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Written(value), Dumped(value));
        // 0.1 as a float is a different number from the double 0.1, so the narrowed value needs a
        // comparison of its own.
        EXPECT_EQ(Written(static_cast<float>(value)), Dumped(static_cast<float>(value)));
        EXPECT_EQ(Written(ProjectUtils::BigNumber(value)), Dumped(ProjectUtils::BigNumber(value)));
        EXPECT_EQ(Written(std::vector<ProjectUtils::BigNumber>{ProjectUtils::BigNumber(value), {}}),
                  Dumped(std::vector<ProjectUtils::BigNumber>{ProjectUtils::BigNumber(value), {}}));
    }
}

TEST(SaveTextTest, EnumerationsAreWrittenAsTheirNumbers) {
    EXPECT_EQ(Written(Mood::Happy), Dumped(Mood::Happy));
    EXPECT_EQ(Written(Debt::Deep), Dumped(Debt::Deep));
    EXPECT_EQ(Written(Debt::None), Dumped(Debt::None));
    EXPECT_EQ(Written(Letter::Low), Dumped(Letter::Low));
    EXPECT_EQ(Written(Letter::High), Dumped(Letter::High));
    EXPECT_EQ(Written(PlainLast), Dumped(PlainLast));
    // A JSON key is a string, so the enumeration takes another form as a key than as a value.
    EXPECT_EQ(Written(std::map<Mood, Mood>{{Mood::Happy, Mood::Sad}}),
              Dumped(std::map<Mood, Mood>{{Mood::Happy, Mood::Sad}}));
}

}  // namespace
}  // namespace SaveSystem
