/*
 * Checks how numbers, enums and maps pass between JSON text and save records. Small records
 * declared with SAVE_RECORD are read from literal JSON through JsonReadValueContainer, or written
 * with ToJson and read back with FromJson. The tests separate two outcomes of a bad number: asked
 * for as a plain number it gives zero, while inside a record it makes the whole record fail, which
 * shows as an empty optional. Maps with number keys are covered in the object form that is written
 * and in the list of pairs that can still be read.
 */
#include "frame/save/SaveJson.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/save/SaveRecord.h"
#include "frame/save/ValueContainers.h"

namespace SaveSystem {
namespace {

// The values leave a gap at 1, which fits the underlying byte but names no Mood; the cases with
// Feeling 1 and key "1" depend on it.
enum class Mood : std::uint8_t { Sad = 0, Happy = 2 };
// The unnamed parameter only selects the overload by type. A value added to Mood needs an entry
// here and a larger array size.
constexpr std::array<Mood, 2> EnumValues(Mood) {
    return {Mood::Sad, Mood::Happy};
}

struct Counters {
    std::int32_t Small = 0;
    std::uint32_t Count = 0;
    std::int64_t Big = 0;
    std::uint64_t Huge = 0;
    std::uint8_t Tiny = 0;
    Mood Feeling = Mood::Sad;
    float Ratio = 0;
    std::vector<std::uint32_t> List;
    std::optional<std::int32_t> Maybe;
    bool operator==(const Counters&) const = default;
};
SAVE_RECORD(Counters, Small, Count, Big, Huge, Tiny, Feeling, Ratio, List, Maybe)

std::optional<Counters> ReadCounters(const std::string& members) {
    // Wraps the members into an object under "C": the case "Tiny":256 is parsed as
    // {"C":{"Tiny":256}}.
    const Json save = Json::parse(R"({"C":{)" + members + "}}");
    // Asking for an optional keeps a failed record apart from one that was read and holds only
    // defaults.
    return JsonReadValueContainer(save).GetValue<std::optional<Counters>>("C");
}

struct RangeCase {
    const char* Members;
    // The record read, or none when the record must fail as a whole.
    std::optional<Counters> Expected;
};

// Starts from the defaults, so an expected value also states that members absent from the JSON
// keep theirs.
Counters With(auto change) {
    Counters counters;
    change(counters);
    return counters;
}

TEST(SaveJsonTest, ANumberOutsideItsFieldFailsTheWholeRecord) {
    // Several cases sit one step past a limit: 4294967296 is one more than a 32-bit unsigned field
    // holds, and 9223372036854775808 one more than the signed 64-bit maximum. The bad list
    // elements come second, so a good first element does not save the list.
    const RangeCase cases[] = {
        {R"("Small":3000000000)", std::nullopt},
        {R"("Small":-2147483649)", std::nullopt},
        {R"("Small":1e300)", std::nullopt},
        {R"("Count":-1)", std::nullopt},
        {R"("Count":4294967296)", std::nullopt},
        {R"("Count":-1.5)", std::nullopt},
        {R"("Big":1e300)", std::nullopt},
        {R"("Big":9223372036854775808)", std::nullopt},
        {R"("Big":-1e19)", std::nullopt},
        {R"("Huge":-1)", std::nullopt},
        {R"("Huge":18446744073709551616)", std::nullopt},
        {R"("Tiny":256)", std::nullopt},
        {R"("Feeling":300)", std::nullopt},
        {R"("Feeling":-1)", std::nullopt},
        // Within the underlying type, yet none of the values.
        {R"("Feeling":1)", std::nullopt},
        {R"("Ratio":1e300)", std::nullopt},
        {R"("List":[1,-1])", std::nullopt},
        {R"("List":[1,1e300])", std::nullopt},
        {R"("Maybe":3000000000)", std::nullopt},
        // The limits themselves, and floating values with a whole number in range.
        {R"("Small":-2147483648,"Count":4294967295,"Tiny":255)", With([](Counters& c) {
             // The literal 2147483648 does not fit a 32-bit int, so it has a wider type; its
             // negated value fits the field exactly.
             c.Small = -2147483648;
             c.Count = 4294967295u;
             c.Tiny = 255;
         })},
        {R"("Big":-9223372036854775808,"Huge":18446744073709551615)", With([](Counters& c) {
             // Taken from numeric_limits because 9223372036854775808, the number to negate, fits
             // no signed 64-bit literal.
             c.Big = std::numeric_limits<std::int64_t>::min();
             c.Huge = std::numeric_limits<std::uint64_t>::max();
         })},
        {R"("Count":7.0,"Small":-3.0,"Feeling":2,"List":[4,5],"Maybe":null)", With([](Counters& c) {
             c.Count = 7;
             c.Small = -3;
             c.Feeling = Mood::Happy;
             c.List = {4, 5};
         })},
        {R"("Ratio":0.5,"Maybe":-2147483648)", With([](Counters& c) {
             // 0.5 is exact in binary, so comparing the floats for equality is sound.
             c.Ratio = 0.5f;
             c.Maybe = -2147483648;
         })},
    };
    for (const RangeCase& c : cases) {
        // Adds the JSON of the case to a failure message, since the cases share one assertion.
        SCOPED_TRACE(c.Members);
        EXPECT_EQ(ReadCounters(c.Members), c.Expected);
    }
}

TEST(SaveJsonTest, APlainNumberOutsideItsTypeGivesZero) {
    const Json save = Json::parse(R"({"Wide":3000000000,"Negative":-1,"Vast":1e300,"Fine":12})");
    const JsonReadValueContainer reader(save);
    // Wrapping to 32 bits would give -1294967296 here; zero shows that the value is dropped, not
    // cut down.
    EXPECT_EQ(reader.GetValue<std::int32_t>("Wide"), 0);
    EXPECT_EQ(reader.GetValue<std::uint32_t>("Negative"), 0u);
    EXPECT_EQ(reader.GetValue<std::uint64_t>("Negative"), 0u);
    EXPECT_EQ(reader.GetValue<std::int64_t>("Vast"), 0);
    EXPECT_EQ(reader.GetValue<std::int32_t>("Fine"), 12);
    // The same number as an optional gives none, so a caller that must tell a bad value from a
    // stored zero asks for the optional.
    EXPECT_EQ(reader.GetValue<std::optional<std::int32_t>>("Wide"), std::nullopt);
}

struct Keyed {
    std::map<std::int32_t, std::string> Names;
    std::map<Mood, std::uint32_t> Moods;
    // FullKeyed puts a single entry here: an unordered_map has no fixed order of iteration, and
    // the written text is compared whole.
    std::unordered_map<std::uint64_t, bool> Flags;
    std::map<std::string, std::int32_t> Texts;
    bool operator==(const Keyed&) const = default;
};
SAVE_RECORD(Keyed, Names, Moods, Flags, Texts)

Keyed FullKeyed() {
    return Keyed{
        {{-1, "minus"}, {20, "twenty"}}, {{Mood::Sad, 3}, {Mood::Happy, 5}}, {{7, true}}, {{"a", 1}}};
}

TEST(SaveJsonTest, AMapKeyedByNumbersIsAnObjectKeyedByTheirText) {
    const Json written = ToJson(FullKeyed());
    EXPECT_EQ(
        written.dump(),
        R"({"Names":{"-1":"minus","20":"twenty"},"Moods":{"0":3,"2":5},"Flags":{"7":true},"Texts":{"a":1}})");
    // Goes through the dumped text, so the number keys really are parsed back from strings.
    EXPECT_EQ(FromJson<Keyed>(Json::parse(written.dump())), FullKeyed());
}

TEST(SaveJsonTest, AMapInTheOldFormOfPairsStillReads) {
    // Each map with number keys is a list of [key, value] pairs here, while the map with string
    // keys is an object in both forms.
    const Json old = Json::parse(
        R"({"Names":[[-1,"minus"],[20,"twenty"]],"Moods":[[0,3],[2,5]],"Flags":[[7,true]],"Texts":{"a":1}})");
    EXPECT_EQ(FromJson<Keyed>(old), FullKeyed());
}

TEST(SaveJsonTest, AMapWithAKeyThatIsNoNumberOfItsTypeFailsTheRecord) {
    // Among the bad keys, "1 " has a trailing space, "256" is past the byte under Mood, and "1"
    // fits the byte but is no Mood. In the pair form, a third element or a bare number in place of
    // a pair also fails the record.
    const char* const damaged[] = {
        R"({"Names":{"x":"a"}})", R"({"Names":{"3000000000":"a"}})", R"({"Names":{"1 ":"a"}})",
        R"({"Names":{"":"a"}})",  R"({"Moods":{"256":1}})",          R"({"Moods":{"1":1}})",
        R"({"Moods":[[1,1]]})",   R"({"Flags":{"-1":true}})",        R"({"Names":[[1,"a","b"]]})",
        R"({"Names":[1]})",       R"({"Names":[[3000000000,"a"]]})", R"({"Names":"x"})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        const Json save = Json::parse(std::string(R"({"K":)") + text + "}");
        EXPECT_EQ(JsonReadValueContainer(save).GetValue<std::optional<Keyed>>("K"), std::nullopt);
    }
}

}  // namespace
}  // namespace SaveSystem
