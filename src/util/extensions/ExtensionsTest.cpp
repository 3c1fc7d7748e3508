/*
 * Tests the date text, the date record with its events, the unique append, and the helpers that
 * act on engine objects. The date tests compare against values built straight from chrono, while
 * the last test needs a running engine with a scene.
 */
#include "util/extensions/BehaviourMustHave.h"
#include "util/extensions/DateTimeExtension.h"
#include "util/extensions/DateTimeJson.h"
#include "util/extensions/ListExtension.h"
#include "util/extensions/TransformExtention.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono;
using Kelvashor::Scripts::Extensions::Types::DateTimeExtension;

// Builds the expected date without the code under test; the parts are not checked, so callers must
// pass a real date.
platform::DateTime Date(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
    return platform::DateTime{local_days{year{y} / month{m} / day{d}}.time_since_epoch()} + hours{hh} +
           minutes{mm} + seconds{ss};
}

TEST(DateTimeExtensionTest, DatesRoundTripInWholeSeconds) {
    // The 750 milliseconds have no place in the text, so the trip back ends at exactly 09:05:02.
    platform::DateTime date = Date(2024, 3, 7, 9, 5, 2) + milliseconds{750};
    EXPECT_EQ(DateTimeExtension::DateToString(date), "03/07/2024 09:05:02");
    EXPECT_EQ(DateTimeExtension::StringToDate(DateTimeExtension::DateToString(date)),
              Date(2024, 3, 7, 9, 5, 2));
    EXPECT_EQ(DateTimeExtension::StringToDate("3/7/2024 9:05:02"), Date(2024, 3, 7, 9, 5, 2));
    EXPECT_EQ(DateTimeExtension::DateToString(DateTimeExtension::MinDate), "01/01/0001 00:00:00");
}

TEST(DateTimeExtensionTest, UnreadableTextsGiveTheMinimumDate) {
    // In turn: two texts without a leading digit, a day February lacks, month 13, hour 24, a
    // missing time, trailing text and year 0.
    for (const char* text :
         {"", "yesterday", "02/30/2024 00:00:00", "13/01/2024 00:00:00", "01/01/2024 24:00:00", "01/01/2024",
          "01/01/2024 00:00:00 extra", "01/01/0000 00:00:00"}) {
        EXPECT_EQ(DateTimeExtension::StringToDate(text), DateTimeExtension::MinDate) << text;
    }
}

TEST(DateTimeJsonTest, ChangesNotifyOnlyWhenTheDateDiffers) {
    ExtensionsCore::JSON::DateTimeJson json;
    std::vector<std::string> journal;
    json.OnChangeConcrete.AddListener([&](platform::DateTime old, platform::DateTime now) {
        journal.push_back(DateTimeExtension::DateToString(old) + " -> " +
                          DateTimeExtension::DateToString(now));
    });
    json.OnChange.AddListener([&] { journal.push_back("changed"); });
    EXPECT_EQ(json.Value(), DateTimeExtension::MinDate);
    // A new record already reads as MinDate, so setting that same date must stay silent.
    json.SetValue(DateTimeExtension::MinDate);
    EXPECT_TRUE(journal.empty());
    json.SetValue(Date(2025, 1, 2, 3, 4, 5));
    // One journal serves both events, which also pins their order: the one carrying the old and
    // new dates comes first.
    EXPECT_EQ(journal, (std::vector<std::string>{"01/01/0001 00:00:00 -> 01/02/2025 03:04:05", "changed"}));
    EXPECT_EQ(nlohmann::json(json), nlohmann::json::parse(R"({"dateTime":"01/02/2025 03:04:05"})"));
    auto back = nlohmann::json::parse(R"({"dateTime":"01/02/2025 03:04:05"})")
                    .get<ExtensionsCore::JSON::DateTimeJson>();
    EXPECT_EQ(back.Value(), Date(2025, 1, 2, 3, 4, 5));
}

TEST(ListExtensionTest, AddsOnlyWhatIsMissingAsTheListGrows) {
    std::vector<std::string> list{"b"};
    // The second "a" is dropped because the first one has already joined the list by then.
    GameOverScene::Extensions::ListExtension::AddRangeUnique(list, std::vector<std::string>{"a", "b", "a"});
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
}

TEST(BehaviourMustHaveTest, ActsOnTheBehavioursObject) {
    // The console switch is static and outlives this test, so the last line turns it back on; a
    // failed EXPECT does not return early and skip it.
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::GameObject* o = engine.GetScenes().GetActiveScene().CreateObject("Dialog");
    auto* behaviour = o->AddComponent<engine::Behaviour>();
    BehaviourMustHave::SetActive(*behaviour, false);
    EXPECT_FALSE(o->IsActiveSelf());
    TransformExtention::SetScale(o->GetRectTransform(), 2.0f);
    EXPECT_EQ(o->GetRectTransform().GetLocalScale(), (engine::Vector2{2.0f, 2.0f}));
    BehaviourMustHave::DestroyGameObject(*behaviour);
    // A frame runs before the count, so the check does not depend on the object vanishing within
    // the Destroy call.
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(engine.GetScenes().GetActiveScene().GetRootCount(), 0u);
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
