/*
 * Pins the forms an event takes: the text of a value as sent, the form that is stored, the hash,
 * and the pick of the last session event. The tests build events in memory and pass them through
 * the converters, without files or network. Most expected hashes are built from HashText and
 * HashHelper::Combine, so they fix what is combined and in which order. The sent JSON is compared
 * as exact text, so even a changed member order fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/publisher/BrimbleEventFromInfoConverter.h"
#include "analytics/publisher/BrimbleEventToInfoConverter.h"
#include "analytics/publisher/BrimbleMessage.h"
#include "analytics/publisher/BrimbleMessageFromInfoConverter.h"
#include "analytics/publisher/BrimbleMessageToDtoConverter.h"
#include "analytics/publisher/BrimbleMessageToInfoConverter.h"
#include "analytics/publisher/LastSessionController.h"

namespace Common::BrimbleAnalytics {
namespace {

struct TextCase {
    BrimbleValue Value;
    std::string Sent;
};

// Booleans are capitalised, a whole floating-point number loses its fraction (7.0 gives "7"), and
// a missing value becomes the word null. The value -9'000'000'000 does not fit in 32 bits, so a
// narrowing on the way would show.
TEST(PublisherFormsTest, ValuesAreSentAsTheirInvariantText) {
    const TextCase cases[] = {
        {std::monostate{}, "null"},
        {std::int32_t{7}, "7"},
        {std::int64_t{-9'000'000'000}, "-9000000000"},
        {7.0, "7"},
        {7.0f, "7"},
        {12.5, "12.5"},
        {true, "True"},
        {false, "False"},
        {std::string("plain"), "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueToText(c.Value), c.Sent) << c.Sent;
    }
}

// The cut belongs to the sent form alone: 1500 characters go out as 1024, while the stored form
// keeps all 1500.
TEST(PublisherFormsTest, ALongTextIsSentAsItsFirst1024CharactersAndStoredWhole) {
    BrimbleEvent event{"level_up", {{"note", std::string(1500, 'x')}}, {}, {}};
    const BrimbleMessage message({event});
    const auto dto = BrimbleMessageToDtoConverter::Convert(message);
    EXPECT_EQ(dto.Events[0].CustomProperties[0].Value, std::string(1024, 'x'));
    const auto info = BrimbleEventToInfoConverter::Convert(event);
    EXPECT_EQ(std::get<std::string>(info.CustomProperties[0].Value).size(), 1500u);
}

TEST(PublisherFormsTest, ACutTextKeepsWholeCharacters) {
    // Two bytes a character: 1024 characters are 2048 bytes, never half a character.
    const std::string text = [] {
        std::string s;
        // 1500 rounds make 3000 bytes. A limit counted in bytes would give 1024 below, not 2048.
        for (int i = 0; i < 1500; ++i) {
            s += "\xC3\xA9";
        }
        return s;
    }();
    EXPECT_EQ(ValueToText(text).size(), 2048u);
}

// Two events that differ just in required or user properties have the same hash, so it cannot tell
// them apart.
TEST(PublisherFormsTest, TheEventHashCountsKeyAndCustomPropertiesOnly) {
    const BrimbleEvent bare{"win_game", {}, {}, {}};
    EXPECT_EQ(bare.Hash(), HashText("win_game"));
    BrimbleEvent withRequired = bare;
    withRequired.RequiredProperties.Emplace("device_id", std::string("d"));
    withRequired.UserProperties.Emplace("age", std::string("20"));
    EXPECT_EQ(withRequired.Hash(), bare.Hash());

    const BrimbleEvent missing{"win_game", {{"note", std::monostate{}}}, {}, {}};
    // A missing value adds its key and nothing more; the int32 below adds its key and then its own
    // value, 3, as one further step.
    EXPECT_EQ(missing.Hash(), HashHelper::Combine(HashText("win_game"), HashText("note")));
    const BrimbleEvent valued{"win_game", {{"note", std::int32_t{3}}}, {}, {}};
    EXPECT_EQ(valued.Hash(),
              HashHelper::Combine(HashHelper::Combine(HashText("win_game"), HashText("note")), 3));
}

// The numbers fit a fold that starts at 0: the first event gives 0 * 31 + h = h, the second h * 31
// + h. With no events the result stays 0.
TEST(PublisherFormsTest, AMessageOfTwoIdenticalEventsHashesToHTimes31PlusH) {
    const BrimbleEvent event{"bank_deposit", {{"deposit_id", std::int32_t{4}}}, {}, {}};
    const std::int32_t h = event.Hash();
    EXPECT_EQ(BrimbleMessage({event, event}).Hash, HashHelper::Combine(h, h));
    EXPECT_EQ(BrimbleMessage({}).Hash, 0);
}

// The expected values are computed in unsigned arithmetic, because signed overflow would be
// undefined in the test itself. The first comes to 2147483618; the second is 2^36, which leaves 0
// in 32 bits.
TEST(PublisherFormsTest, TheHashWrapsAsSigned32Bit) {
    EXPECT_EQ(HashHelper::Combine(INT32_MAX, 1), static_cast<std::int32_t>(0x7FFFFFFFu * 31u + 1u));
    EXPECT_EQ(HashHelper::Combine(INT32_MIN, INT32_MIN), static_cast<std::int32_t>(0x80000000u * 32u));
}

// Walks the whole storage path: message to info, info to JSON, and back through both. Each kind of
// value used here has to survive it, including the missing one.
TEST(PublisherFormsTest, StoredMessagesReadBackInOrderWithTheirHash) {
    BrimbleEvent first{"a",
                       {{"x", std::int32_t{1}}, {"y", 2.5}, {"z", true}, {"w", std::monostate{}}},
                       {{"device_language", std::string("English")}},
                       {{"age", std::string("20")}}};
    BrimbleEvent second{"b", {{"t", std::string("text")}}, {}, {}};
    // 12345 is handed in, not computed from the events, so finding it again shows that reading
    // keeps the stored hash.
    const BrimbleMessage message({first, second}, 12345);
    const nlohmann::ordered_json json = BrimbleMessageToInfoConverter::Convert({message});
    const auto back = BrimbleMessageFromInfoConverter::Convert(json.get<std::vector<BrimbleMessageInfo>>());
    // ASSERT, not EXPECT: a wrong size has to end the test before back[0] is indexed.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Hash, 12345);
    ASSERT_EQ(back[0].Messages.size(), 2u);
    const auto& event = back[0].Messages[0];
    EXPECT_EQ(event.Key, "a");
    // Integers come back 64-bit; the text of every value stays the same.
    EXPECT_EQ(event.CustomProperties.At("x"), BrimbleValue(std::int64_t{1}));
    EXPECT_EQ(event.CustomProperties.At("y"), BrimbleValue(2.5));
    EXPECT_EQ(event.CustomProperties.At("z"), BrimbleValue(true));
    EXPECT_EQ(event.CustomProperties.At("w"), BrimbleValue(std::monostate{}));
    EXPECT_EQ(event.RequiredProperties.At("device_language"), BrimbleValue(std::string("English")));
    EXPECT_EQ(event.UserProperties.At("age"), BrimbleValue(std::string("20")));
    EXPECT_EQ(back[0].Messages[1].CustomProperties.At("t"), BrimbleValue(std::string("text")));
    // A missing value leaves the member out.
    EXPECT_FALSE(json[0]["events"][0]["custom_properties"][3].contains("value"));
}

// Reading does not quietly keep one of two values for the same key. The converter lets
// std::invalid_argument through, so code that loads stored events has to expect it.
TEST(PublisherFormsTest, AStoredPropertyListWithAKeyTwiceIsAnErrorOfTheMap) {
    const BrimbleEventInfo info{"a", {}, {{"x", std::int64_t{1}}, {"x", std::int64_t{2}}}, {}};
    EXPECT_THROW(BrimbleEventFromInfoConverter::Convert(info), std::invalid_argument);
}

TEST(PublisherFormsTest, TheSentFormKeepsOrderAndWritesEveryValueAsText) {
    BrimbleEvent event{"a",
                       {{"n", std::int32_t{7}}, {"f", 7.0}},
                       {{"platform", std::string("Android")}},
                       {{"age", std::string("20")}}};
    // The event is built with custom properties before required ones, but the sent form lists
    // required first, then custom, then user, with the hash last. The int 7 and the double 7.0
    // both become "7", so the type of a value cannot be read back from this form.
    const nlohmann::ordered_json json = BrimbleMessageToDtoConverter::Convert(BrimbleMessage({event}, 9));
    EXPECT_EQ(json.dump(),
              R"({"events":[{"key":"a","required_properties":[{"key":"platform","value":"Android"}],)"
              R"("custom_properties":[{"key":"n","value":"7"},{"key":"f","value":"7"}],)"
              R"("user_properties":[{"key":"age","value":"20"}]}],"hash":9})");
}

BrimbleEvent SessionTime(double time) {
    return {"session_time", {{"time", time}}, {}, {}};
}

TEST(PublisherFormsTest, TheLastSessionIsTheGreatestTimeAndTheEarliestOfEquals) {
    std::vector<BrimbleEvent> events{
        SessionTime(12.5), SessionTime(40.0), {"other", {}, {}, {}}, SessionTime(40.0)};
    // The events at index 1 and 3 share the time 40.0; the mark shows which of them came back.
    events[1].CustomProperties.Emplace("mark", std::string("second"));
    const auto last = LastSessionController().GetLastSessionTimeAndRemoveAll(events);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->CustomProperties.At("mark"), BrimbleValue(std::string("second")));
    // The session events that were not picked are gone too, and the unrelated one stays.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Key, "other");

    std::vector<BrimbleEvent> none{{"other", {}, {}, {}}};
    EXPECT_FALSE(LastSessionController().GetLastSessionTimeAndRemoveAll(none).has_value());
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
