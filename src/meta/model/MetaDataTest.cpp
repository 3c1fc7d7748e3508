/*
 * Checks the rocket's record, its text forms and its configuration. The record tests build small
 * rockets from made-up quests, then change, copy or serialize them. The text tests send dates and
 * lengths through MetaJson and back, including values at the edge of the time span's range. The
 * last test reads the real configuration files, so an edit of that data can fail it without any
 * change of code.
 */
#include "meta/model/MetaData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "meta/model/MetaConfigLoader.h"
#include "meta/model/MetaJson.h"

namespace Meta::RocketLogic {
namespace {

using namespace std::chrono_literals;

// Quest i is "Qi" with the grades "Qia" and "Qib" and no dependencies, so Quests(2) gives Q0 with
// Q0a and Q0b, then Q1 with Q1a and Q1b. The tests below rely on these names.
QuestList Quests(int count) {
    QuestList list;
    for (int i = 0; i < count; ++i) {
        list.QuestConfigs.push_back(
            {"Q" + std::to_string(i), {"Q" + std::to_string(i) + "a", "Q" + std::to_string(i) + "b"}, {}});
    }
    return list;
}

TEST(MetaDataTest, AFreshRocketHasOneUnboughtItemPerQuestInConfigurationOrder) {
    const MetaData data = MetaData::CreateFresh(Quests(3));
    ASSERT_EQ(data.GradableItems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const GradableItemData& item = data.GradableItems[i];
        EXPECT_EQ(item.Key, "Q" + std::to_string(i));
        EXPECT_TRUE(item.SelectedGrade.empty());
        // The size is asserted, not just expected, because the next line indexes the second grade.
        ASSERT_EQ(item.Grades.size(), 2u);
        EXPECT_EQ(item.Grades[1].Key, item.Key + "b");
        for (const GradeData& grade : item.Grades) {
            EXPECT_FALSE(grade.IsBought);
            EXPECT_FALSE(grade.IsSetted);
            EXPECT_EQ(grade.StartTime, platform::DateTime{});
            EXPECT_EQ(grade.ReducedTime, platform::TimeSpan::zero());
        }
    }
    EXPECT_EQ(data.MetaProgressPercent, 0.0);
    EXPECT_FALSE(data.IsMetaCompleted);
}

TEST(MetaDataTest, ProgressIsTheFlooredShareOfQuestsWithABoughtGrade) {
    struct Case {
        int Quests;
        int Bought;
        double Percent;
    };
    // 3 of 7 is 42.86 and must give 42, which rounding to the nearest would miss. The case without
    // quests must give 0 and not the result of a division by zero.
    for (const Case& c :
         {Case{3, 0, 0}, Case{3, 1, 33}, Case{3, 2, 66}, Case{3, 3, 100}, Case{7, 3, 42}, Case{0, 0, 0}}) {
        MetaData data = MetaData::CreateFresh(Quests(c.Quests));
        for (int i = 0; i < c.Bought; ++i) {
            // Cooling still counts: bought, not set.
            data.GradableItems[i].Grades[1].IsBought = true;
        }
        data.UpdateProgressPercent();
        EXPECT_EQ(data.MetaProgressPercent, c.Percent) << c.Bought << " of " << c.Quests;
    }
}

TEST(MetaDataTest, AfterAssignTheCopiesShareNothing) {
    MetaData source = MetaData::CreateFresh(Quests(2));
    MetaData copy;
    copy.Assign(source);
    // The source changes at three depths after the copy: a grade, an item and the list itself. A
    // copy that shared any of them would show the change.
    source.GradableItems[0].Grades[0].IsBought = true;
    source.GradableItems[0].SelectedGrade = "Q0a";
    source.GradableItems.pop_back();
    EXPECT_FALSE(copy.GradableItems[0].Grades[0].IsBought);
    EXPECT_TRUE(copy.GradableItems[0].SelectedGrade.empty());
    EXPECT_EQ(copy.GradableItems.size(), 2u);
    // Now the other way round: a change of the copy must not reach the source.
    copy.GradableItems[1].Grades[1].IsSetted = true;
    copy.IsMetaCompleted = true;
    EXPECT_FALSE(source.IsMetaCompleted);
}

TEST(MetaDataTest, ARecordWithItemsIsNotRebuiltFromAChangedConfiguration) {
    MetaData data = MetaData::CreateFresh(Quests(1));
    data.GradableItems[0].Grades[0].IsBought = true;
    // The configuration now names four quests, yet the record keeps its one item and the bought
    // grade; a rebuild here would wipe a player's progress.
    data.FillIfEmpty(Quests(4));
    ASSERT_EQ(data.GradableItems.size(), 1u);
    EXPECT_TRUE(data.GradableItems[0].Grades[0].IsBought);
    MetaData empty;
    empty.FillIfEmpty(Quests(4));
    EXPECT_EQ(empty.GradableItems.size(), 4u);
}

TEST(MetaDataTest, TheRecordIsWrittenWithItsMembersInOrderAndDatesAsIsoTexts) {
    MetaData data = MetaData::CreateFresh(Quests(1));
    GradeData& grade = data.GradableItems[0].Grades[0];
    grade.IsBought = true;
    // The 250 ms check the fraction: they are 2,500,000 ticks, written as ".25" without the
    // trailing zeros.
    grade.StartTime = platform::DateTime(std::chrono::seconds(1'709'294'400)) + 250ms;
    // 26 hours must carry into the day part, giving "1.02:03:04".
    grade.ReducedTime = 26h + 3min + 4s;
    data.GradableItems[0].SelectedGrade = "Q0a";
    data.MetaProgressPercent = 100;
    // The ordered type keeps members in the order to_json adds them; plain nlohmann::json would
    // sort them by name and the text below would not match.
    const nlohmann::ordered_json json = data;
    EXPECT_EQ(
        json.dump(),
        R"({"GradableItems":[{"Key":"Q0","SelectedGrade":"Q0a","Grades":[)"
        R"({"Key":"Q0a","IsBought":true,"IsSetted":false,"StartTime":"2024-03-01T12:00:00.25","ReducedTime":"1.02:03:04"},)"
        R"({"Key":"Q0b","IsBought":false,"IsSetted":false,"StartTime":"0001-01-01T00:00:00","ReducedTime":"00:00:00"}]}],)"
        R"("MetaProgressPercent":100.0,"IsMetaCompleted":false})");
    // Reading back goes through the same from_json templates, here with the ordered type, and must
    // restore the exact ticks.
    const MetaData back = json.get<MetaData>();
    EXPECT_EQ(back.GradableItems[0].Grades[0].StartTime, grade.StartTime);
    EXPECT_EQ(back.GradableItems[0].Grades[0].ReducedTime, grade.ReducedTime);
    EXPECT_EQ(back.GradableItems[0].Grades[1].StartTime, platform::DateTime{}) << "year 1 is not started";
}

TEST(MetaDataTest, ANullOrMissingSelectionIsNoSelection) {
    for (const char* text :
         {R"({"Key":"A","SelectedGrade":null,"Grades":[]})", R"({"Key":"A","Grades":[]})"}) {
        EXPECT_TRUE(nlohmann::json::parse(text).get<GradableItemData>().SelectedGrade.empty()) << text;
    }
}

TEST(MetaJsonTest, DatesAndLengthsReadBackAndUnreadableTextsAreRefused) {
    EXPECT_EQ(MetaJson::TextToDate("garbage"), platform::DateTime{});
    // The text has the right shape, but February has no 30th day, so the calendar check has to
    // refuse it.
    EXPECT_EQ(MetaJson::TextToDate("2024-02-30T00:00:00"), platform::DateTime{});
    EXPECT_EQ(MetaJson::TextToDate(MetaJson::UnsetDate), platform::DateTime{});
    EXPECT_EQ(MetaJson::DateToText(MetaJson::TextToDate("2030-12-31T23:59:59")), "2030-12-31T23:59:59");
    struct Case {
        const char* Text;
        std::optional<platform::TimeSpan> Span;
    };
    // "24:00:00" is refused because a full day belongs in the day part, as "1.00:00:00".
    // "00:00:00.5" has its dot after the colons, so the 5 is a fraction and not a number of days.
    for (const Case& c :
         {Case{"00:05:00", 5min}, Case{"2.00:00:00", 48h}, Case{"-00:00:01", -1s}, Case{"00:00:00.5", 500ms},
          Case{"5 minutes", std::nullopt}, Case{"24:00:00", std::nullopt}, Case{"", std::nullopt},
          // Days past the largest time span would overflow it.
          Case{"10675199.02:48:04", std::chrono::days(10'675'199) + 2h + 48min + 4s},
          Case{"10675199.02:48:05", std::nullopt}, Case{"10675200.00:00:00", std::nullopt},
          Case{"9223372036854775807.00:00:00", std::nullopt}}) {
        EXPECT_EQ(MetaJson::TextToDuration(c.Text), c.Span) << c.Text;
        if (c.Span) {
            // Each readable text here is already in the form the writer produces, so it must come
            // back character for character.
            EXPECT_EQ(MetaJson::DurationToText(*c.Span), c.Text);
        }
    }
}

TEST(MetaConfigLoaderTest, TwoGradesOfOneKeyAreAConfigurationError) {
    // The two grades differ in cost and cooldown, so the shared key alone has to cause the
    // refusal.
    EXPECT_THROW(MetaConfigLoader::ParseGrades(R"({"Grades":[{"Key":"A","Cost":1,"Cooldown":"00:01:00"},)"
                                               R"({"Key":"A","Cost":2,"Cooldown":"00:02:00"}]})"),
                 std::invalid_argument);
    // An unreadable cooldown throws from the grade's from_json, before the check for equal keys
    // runs.
    EXPECT_THROW(MetaConfigLoader::ParseGrades(R"({"Grades":[{"Key":"A","Cost":1,"Cooldown":"soon"}]})"),
                 std::invalid_argument);
    // The JSON library raises this error for the broken text, so the test does not fix its type.
    EXPECT_ANY_THROW(MetaConfigLoader::ParseQuests("{"));
}

// The shipped rocket: seven parts, the fuel tank and the engine start, every grade known once,
// every dependency a quest listed before it.
TEST(MetaConfigLoaderTest, TheShippedConfigurationDescribesTheWholeRocket) {
    const engine::Resources resources(std::filesystem::path(LIFESIM_DATA_DIR));
    const auto quests = MetaConfigLoader::LoadQuests(resources);
    const auto grades = MetaConfigLoader::LoadGrades(resources);
    // Both optionals are dereferenced below, so a missing resource must end the test here.
    ASSERT_TRUE(quests && grades);
    std::set<std::string> keys;
    for (const QuestConfig& quest : quests->QuestConfigs) {
        // The dependencies are looked up before the quest's own key goes in, so a quest that
        // depends on itself or on a later one fails.
        for (const std::string& dependency : quest.Dependencies) {
            EXPECT_TRUE(keys.contains(dependency)) << quest.QuestKey << " after " << dependency;
        }
        EXPECT_TRUE(keys.insert(quest.QuestKey).second) << quest.QuestKey;
        EXPECT_GE(quest.GradeKeys.size(), 2u) << quest.QuestKey;
        EXPECT_LE(quest.GradeKeys.size(), 4u) << quest.QuestKey;
        for (const std::string& grade : quest.GradeKeys) {
            const GradeConfig* config = grades->Find(grade);
            // A grade key without a configuration ends the test, since the checks after it read
            // through the pointer.
            ASSERT_NE(config, nullptr) << grade;
            EXPECT_GT(config->Cost, 0) << grade;
            EXPECT_GE(config->Cooldown, 1min) << grade;
            EXPECT_LE(config->Cooldown, 24h) << grade;
        }
    }
    for (const char* part : {"Nozzles", "Body", "Fins", "Windows", "Nose", "AstronomyCabin", "Antenna",
                             "FuelTank", "EngineOn"}) {
        EXPECT_TRUE(keys.contains(part)) << part;
    }
    // Nine distinct keys together with the nine names found above mean that the configuration
    // holds no other quest.
    EXPECT_EQ(keys.size(), 9u);
    EXPECT_EQ(quests->QuestConfigs.back().QuestKey, "EngineOn") << "the engine starts last";
}

}  // namespace
}  // namespace Meta::RocketLogic
