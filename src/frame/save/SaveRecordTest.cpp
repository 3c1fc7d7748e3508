/*
 * Checks that records declared with SAVE_RECORD survive the trip to JSON and back, and what
 * happens when stored members are missing or wrong. One sample record is written to both JSON
 * types and compared as text and as values. The reading tests pass JSON text through Read, which
 * yields a record or none.
 */
#include "frame/save/SaveRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/save/ValueContainers.h"
#include "values/BigNumber.h"

namespace SaveSystem {
namespace {

enum class Mood : std::int32_t { Sad = 0, Happy = 2 };
constexpr std::array<Mood, 2> EnumValues(Mood) {
    return {Mood::Sad, Mood::Happy};
}

struct Entry {
    std::string Name;
    std::uint32_t Periods = 0;
    bool operator==(const Entry&) const = default;
};
SAVE_RECORD(Entry, Name, Periods)

// Members out of name order, one with a default of its own.
struct Record {
    int Zeta = 0;
    std::string Alpha;
    int Lives = 3;
    Mood Feeling = Mood::Sad;
    std::vector<Entry> Entries;
    std::optional<std::string> Nickname;
    ProjectUtils::BigNumber Money;
    std::uint32_t Count = 0;
    bool operator==(const Record&) const = default;
};
// A member left out of this list would be neither written nor read. The order here is the one the
// dump test expects.
SAVE_RECORD(Record, Zeta, Alpha, Lives, Feeling, Entries, Nickname, Money, Count)

}  // namespace
}  // namespace SaveSystem

// A specialization cannot stand inside the unnamed namespace, so that is closed first. It may
// follow SAVE_RECORD, but must precede the first code that reads a Record.
template <>
struct SaveSystem::MemberReader<&SaveSystem::Record::Count>
    : SaveSystem::ReadWhen<SaveSystem::IsWholeNumberOf<std::uint32_t>> {};

namespace SaveSystem {
namespace {

// The values are positional, so they follow the order of Record's members. Lives is 1, not its
// default 3, so a lost member shows.
Record Full() {
    return Record{
        -4, "a", 1, Mood::Happy, {{"Job1.1", 2}, {"Education1", 6}}, "Kim", ProjectUtils::BigNumber(1.5e20),
        7};
}

// The record as a save holds it, or none when the reading fails.
std::optional<Record> Read(const char* text) {
    // The text must itself be valid JSON, as parse throws on anything else instead of giving none.
    const Json save = Json::parse(std::string(R"({"R":)") + text + "}");
    return JsonReadValueContainer(save).GetValue<std::optional<Record>>("R");
}

TEST(SaveRecordTest, WritesTheMembersInTheGivenOrderForEveryJsonType) {
    const Json ordered = Full();
    EXPECT_EQ(ordered.dump(),
              R"({"Zeta":-4,"Alpha":"a","Lives":1,"Feeling":2,"Entries":[{"Name":"Job1.1","Periods":2},)"
              R"({"Name":"Education1","Periods":6}],"Nickname":"Kim","Money":{"Value":1.5e+20},"Count":7})");
    const nlohmann::json plain = Full();
    // nlohmann::json sorts its keys by name, so values are compared here, not text.
    EXPECT_EQ(plain, nlohmann::json::parse(ordered.dump()));
    EXPECT_EQ(ordered.get<Record>(), Full());
    EXPECT_EQ(plain.get<Record>(), Full());
}

TEST(SaveRecordTest, AMissingMemberKeepsTheValueOfANewRecord) {
    const auto record = Read(R"({"Zeta":5,"Entries":[{"Name":"Job1.1"}]})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Zeta, 5);
    EXPECT_EQ(record->Lives, 3);
    EXPECT_EQ(record->Nickname, std::nullopt);
    // The default also applies inside a list: the stored entry has no Periods and gets 0.
    EXPECT_EQ(record->Entries, (std::vector<Entry>{{"Job1.1", 0}}));
    EXPECT_EQ(Read("{}"), Record{});
}

TEST(SaveRecordTest, AMemberThatDoesNotConvertFailsTheWholeRecord) {
    for (const char* text : {R"({"Zeta":"five","Alpha":"kept?"})", R"({"Entries":[{"Periods":"two"}]})",
                             R"({"Alpha":null})", R"({"Money":500})", "[1,2]", "7"}) {
        EXPECT_EQ(Read(text), std::nullopt) << text;
    }
}

TEST(SaveRecordTest, AMemberWithARuleOfItsOwnFallsBackAloneAndTheRestLoads) {
    struct Case {
        const char* Count;
        std::uint32_t Expected;
    };
    // 4294967295 is the largest 32-bit value and is kept; 4294967296 is one too many and falls
    // back to 0.
    for (const Case& c : {Case{"7", 7}, Case{"4294967295", 4294967295u}, Case{"0", 0}, Case{"-1", 0},
                          Case{"1.5", 0}, Case{"4294967296", 0}, Case{"\"7\"", 0}, Case{"null", 0}}) {
        const auto record = Read((std::string(R"({"Zeta":9,"Count":)") + c.Count + "}").c_str());
        ASSERT_TRUE(record.has_value()) << c.Count;
        EXPECT_EQ(record->Count, c.Expected) << c.Count;
        EXPECT_EQ(record->Zeta, 9) << c.Count;
    }
}

}  // namespace
}  // namespace SaveSystem
