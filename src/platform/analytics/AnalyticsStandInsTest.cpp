#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/analytics/MobileAnalyticsStandIn.h"
#include "platform/analytics/ProductAnalyticsStandIn.h"
#include "platform/analytics/SocialAppEventsStandIn.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

class AnalyticsStandInsTest : public ::testing::Test {
protected:
    // Opens the file by its name each time, not through the record's descriptor, so it sees what
    // now stands at that path. A missing file gives no lines, and a torn or mixed line makes the
    // parse throw, which fails the test.
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        std::ifstream file(Record->File());
        for (std::string line; std::getline(file, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }
    std::shared_ptr<Settings> MakeSettings(
        std::initializer_list<std::pair<const std::string, std::string>> values) {
        // No test here writes this settings file; the values a test chooses come in through the
        // fake environment.
        return std::make_shared<Settings>(Folder.Path() / "settings.json",
                                          std::make_shared<testing::FakeEnvironment>(values));
    }

    // Must stay above Record, whose initialiser uses its path. Members are destroyed in reverse
    // order, so the record closes its file while the folder object still exists.
    testing::TempFolder Folder;
    std::shared_ptr<AnalyticsRecord> Record = std::make_shared<AnalyticsRecord>(DataFolder(Folder.Path()));
};

TEST_F(AnalyticsStandInsTest, WritesOneLinePerCallUnderTheDataFolder) {
    ProductAnalyticsStandIn product(Record);
    product.Start("0123456789abcdef0123456789abcdef", true);
    product.LogEvent("character_created", Json{{"character_number", 1}});
    // Json() is null, not an empty object, and has to reach the line as null.
    product.LogEvent("slots", Json());
    product.LogRevenue("coins_3", 1, 4.99, "InApp");
    EXPECT_EQ(Record->File(), Folder.Path() / "StandIns" / "analytics.jsonl");
    const auto lines = Lines();
    // Comparing the whole text of a line also fixes the order of its fields, which the ordered
    // JSON type keeps.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"service":"ProductAnalytics","call":"Start","apiKey":"*****cdef","trackSessionEvents":true})");
    EXPECT_EQ(lines[1]["properties"], (Json{{"character_number", 1}}));
    EXPECT_TRUE(lines[2]["properties"].is_null());
    EXPECT_EQ(
        lines[3].dump(),
        R"({"service":"ProductAnalytics","call":"LogRevenue","productId":"coins_3","quantity":1,"price":4.99,"currency":"USD","revenueType":"InApp"})");
}

// Several user properties at once are the lines of as many single calls, in order; none writes nothing.
TEST_F(AnalyticsStandInsTest, UserPropertiesTogetherWriteTheLinesOfSingleCalls) {
    const auto settings = MakeSettings({});
    MobileAnalyticsStandIn mobile(Record, *settings, nullptr);
    mobile.SetUserProperty("age", "20");
    // The quotes are part of the value, so both ways of writing must escape them alike.
    mobile.SetUserProperty("level", "\"3\"");
    std::vector<std::string> single;
    for (const Json& line : Lines()) {
        single.push_back(line.dump());
    }
    // The second half needs an empty start. The record still holds the removed file open and has
    // to notice that before its next line.
    std::filesystem::remove(Record->File());
    mobile.SetUserProperties({});
    EXPECT_FALSE(std::filesystem::exists(Record->File()));
    mobile.SetUserProperties({{"age", "20"}, {"level", "\"3\""}});
    std::vector<std::string> together;
    for (const Json& line : Lines()) {
        together.push_back(line.dump());
    }
    // Without this count, two empty lists would compare equal and the test would pass for nothing.
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(together, single);
}

// The record keeps its file open between lines: a file removed or replaced meanwhile gets the
// next lines all the same, and two records on one file keep every line whole.
TEST_F(AnalyticsStandInsTest, LinesGoOnAfterTheFileIsRemovedOrReplacedAndTwoRecordsShareOne) {
    ProductAnalyticsStandIn product(Record);
    product.LogEvent("first", Json());
    // The folder goes too, so the next line needs both folder and file made again.
    std::filesystem::remove_all(Folder.Path() / "StandIns");
    product.LogEvent("second", Json());
    // "first" went with the removed file, so only "second" can be read.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["event"], "second");

    const auto replacement = Folder.Path() / "replacement.jsonl";
    std::ofstream(replacement) << R"({"service":"Old","call":"Kept"})" << '\n';
    // The rename puts another file under the name while the record still holds the old one open.
    // The "Old" line must survive, which shows that the record appends and doesn't truncate.
    std::filesystem::rename(replacement, Record->File());
    product.LogEvent("third", Json());
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0]["service"], "Old");
    EXPECT_EQ(Lines()[1]["event"], "third");

    // The second record has its own descriptor and its own mutex, so neither record's lock holds
    // back the other.
    auto other = std::make_shared<AnalyticsRecord>(Record->File());
    ProductAnalyticsStandIn second(other);
    for (int i = 0; i < 50; ++i) {
        product.LogEvent("mine", Json{{"i", i}});
        second.LogEvent("theirs", Json{{"i", i}});
    }
    // Two lines from before and 50 rounds of two: 2 + 100 = 102.
    EXPECT_EQ(Lines().size(), 102u);
}

// A pipe in the file's place would block the open for good; it is set aside, at the first line
// and when it takes the place of the open file.
TEST_F(AnalyticsStandInsTest, APipeOrFolderInTheFilesPlaceIsSetAsideAndTheLinesGoOn) {
    ProductAnalyticsStandIn product(Record);
    const std::filesystem::path aside = Record->File().string() + ".damaged";
    // The record opens its file at the first line, so the folder doesn't exist yet and the test
    // must make it for the pipe.
    std::filesystem::create_directories(Record->File().parent_path());
    ASSERT_EQ(::mkfifo(Record->File().c_str(), 0600), 0);
    product.LogEvent("first", Json());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["event"], "first");
    EXPECT_EQ(std::filesystem::status(aside).type(), std::filesystem::file_type::fifo);

    // Frees the name for the next item to be set aside. The record has a regular file open by now,
    // so the second pipe tests the change of an open file, not the first open.
    std::filesystem::remove(aside);
    std::filesystem::remove(Record->File());
    ASSERT_EQ(::mkfifo(Record->File().c_str(), 0600), 0);
    product.LogEvent("second", Json());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["event"], "second");

    std::filesystem::remove(aside);
    std::filesystem::remove(Record->File());
    // Makes a folder with a child at the file's path; finding the child under the new name later
    // shows that the folder was moved with its contents.
    std::filesystem::create_directories(Record->File() / "inside");
    product.LogEvent("third", Json());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["event"], "third");
    EXPECT_TRUE(std::filesystem::is_directory(aside / "inside"));
}

struct MaskCase {
    const char* Secret;
    const char* Written;
};

class AnalyticsMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(AnalyticsMaskTest, ShowsOnlyTheLastFourCharacters) {
    EXPECT_EQ(AnalyticsRecord::Mask(GetParam().Secret), GetParam().Written);
}

// The cases sit around the limit of four: "abcde" shows its last four, "abcd" shows nothing. An
// empty secret stays empty, so a missing one can be told from a masked one.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsMaskTest,
                         ::testing::Values(MaskCase{"abcdef123456", "*****3456"},
                                           MaskCase{"abcde", "*****bcde"}, MaskCase{"abcd", "*****"},
                                           MaskCase{"a", "*****"}, MaskCase{"", ""}));

TEST_F(AnalyticsStandInsTest, TheAttributionStartAndTokensAreMaskedAndNothingIsOpened) {
    AttributionStandIn attribution(
        Record, *MakeSettings({{Settings::EnvironmentVariableFor(AttributionStandIn::DeferredDeepLinkSetting),
                                "game://gift"}}));
    std::string deepLink;
    // The callback runs inside Start, so deepLink can be checked without waiting.
    attribution.Start({"abcdefghijkl", "production", "Suppress", true},
                      [&deepLink](const std::string& link) { deepLink = link; });
    attribution.TrackEvent(
        {"tok123", {{"pellwick_app_id", "com.vosk.lumq"}}, IAttribution::Money{4.99, "EUR"}, "coins_3"});
    attribution.TrackAdRevenue("applovin_max_sdk", 0.002, "USD", "Network");
    attribution.OpenStorePage("/store/apps/details?id=com.vosk.lumq");
    EXPECT_EQ(deepLink, "game://gift");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["appToken"], "*****ijkl");
    EXPECT_EQ(lines[0]["environment"], "production");
    // "tok123" has six characters; the last four, "k123", remain.
    EXPECT_EQ(lines[1]["token"], "*****k123");
    EXPECT_EQ(lines[1]["revenue"], (Json{{"amount", 4.99}, {"currency", "EUR"}}));
    EXPECT_EQ(lines[1]["callbackParameters"], (Json{{"pellwick_app_id", "com.vosk.lumq"}}));
    EXPECT_EQ(lines[3]["call"], "OpenStorePage");
    // The lines are joined so that an unmasked secret is found in whichever field it might appear.
    const std::string all = [&lines] {
        std::string text;
        for (const Json& line : lines) {
            text += line.dump();
        }
        return text;
    }();
    EXPECT_EQ(all.find("abcdefghijkl"), std::string::npos);
    EXPECT_EQ(all.find("tok123"), std::string::npos);
}

TEST_F(AnalyticsStandInsTest, TheDependencyCheckSucceedsAtOnceByDefault) {
    MobileAnalyticsStandIn mobile(Record, *MakeSettings({}), nullptr);
    // An optional, so that "not answered yet" differs from an answer of false.
    std::optional<bool> result;
    mobile.CheckDependencies([&result](bool available) { result = available; });
    EXPECT_EQ(result, true);
    mobile.LogEvent("get_Job5_5", {});
    mobile.LogEvent("purchase",
                    {{"value", 4.99}, {"currency", std::string("USD")}, {"count", std::int64_t{1}}});
    const auto lines = Lines();
    // The dependency check writes the first line, so the two events are at 1 and 2.
    ASSERT_EQ(lines.size(), 3u);
    // No parameters are written as an empty array, not as null.
    EXPECT_EQ(lines[1]["parameters"], Json::array());
    // The key beside the name carries the value's type: "double", "string" or "long".
    EXPECT_EQ(
        lines[2]["parameters"].dump(),
        R"([{"name":"value","double":4.99},{"name":"currency","string":"USD"},{"name":"count","long":1}])");
}

TEST_F(AnalyticsStandInsTest, TheDependencyCheckAnswersBySettingsAfterTheirDelay) {
    std::vector<std::pair<double, std::function<void()>>> scheduled;
    MobileAnalyticsStandIn mobile(
        Record,
        *MakeSettings({{Settings::EnvironmentVariableFor(MobileAnalyticsStandIn::AvailableSetting), "false"},
                       {Settings::EnvironmentVariableFor(MobileAnalyticsStandIn::DelaySetting), "12"}}),
        [&scheduled](double seconds, std::function<void()> call) {
            scheduled.emplace_back(seconds, std::move(call));
        });
    std::optional<bool> result;
    mobile.CheckDependencies([&result](bool available) { result = available; });
    // Checks that the optional is still empty; the answer false comes only once the scheduled call
    // has run.
    EXPECT_FALSE(result);
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].first, 12);
    scheduled[0].second();
    EXPECT_EQ(result, false);
}

TEST_F(AnalyticsStandInsTest, TheSocialClientIsUpOnceStartedAndRecordsActivationsAndPurchases) {
    SocialAppEventsStandIn social(
        Record, *MakeSettings({{Settings::EnvironmentVariableFor(SocialAppEventsStandIn::AppIdSetting),
                                "1234567890"}}));
    EXPECT_FALSE(social.IsInitialized());
    bool told = false;
    // Init reports back before it returns and also writes the first line, which carries the masked
    // app id.
    social.Init([&told] { told = true; });
    EXPECT_TRUE(told);
    EXPECT_TRUE(social.IsInitialized());
    social.ActivateApp();
    social.LogPurchase(0.5, "USD");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["appId"], "*****7890");
    EXPECT_EQ(lines[1]["call"], "ActivateApp");
    EXPECT_EQ(lines[2]["amount"], 0.5);
}

}  // namespace
}  // namespace platform
