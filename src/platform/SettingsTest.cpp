/*
 * Builds Settings from a real settings.json in a temporary folder and a fake environment, then
 * checks both the values returned and what reached the log. The first half covers precedence,
 * missing values, type conversion and damaged files, with warnings counted exactly where the
 * number matters. Secret-looking values are planted to show that messages name keys and files
 * only. Two tables at the end drive the key-to-variable mapping and the text parsers without any
 * file.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testing::FakeEnvironment;

class SettingsTest : public ::testing::Test {
protected:
    Settings Make(const std::string& json) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the constructor below reads the file.
        std::ofstream(m_Temp.Path() / "settings.json") << json;
        return Settings(DataFolder(m_Temp.Path()), m_Environment);
    }

    testing::TempFolder m_Temp;
    // Shared with each Settings made from it. The tests set their variables before the lookups
    // that need them.
    std::shared_ptr<FakeEnvironment> m_Environment = std::make_shared<FakeEnvironment>();
    testing::LogCapture m_Log;
};

TEST_F(SettingsTest, EnvironmentWinsOverTheFile) {
    // The three keys cover three cases: set in both places, set but empty in the environment, and
    // present in the file only.
    m_Environment->Set("LIFESIM_SERVER_HOST", "http://127.0.0.1:8080");
    m_Environment->Set("LIFESIM_SDK_KEY", "");  // empty counts as unset
    Settings settings =
        Make(R"({"ServerHost": "https://game.example", "SdkKey": "from-file", "TimeHost": "t"})");

    EXPECT_EQ(settings.GetString("ServerHost"), "http://127.0.0.1:8080");
    EXPECT_EQ(settings.GetString("SdkKey"), "from-file");
    EXPECT_EQ(settings.GetString("TimeHost"), "t");
}

TEST_F(SettingsTest, MissingSettingsAreEmpty) {
    m_Environment->Set("LIFESIM_ONLY_ENV", "yes");
    Settings settings = Make(R"({"Nothing": null})");

    EXPECT_FALSE(settings.Has("Missing"));
    EXPECT_FALSE(settings.Has("Nothing"));
    // The key is absent from the file, so the variable alone must be enough for Has.
    EXPECT_TRUE(settings.Has("OnlyEnv"));
    EXPECT_EQ(settings.GetString("Missing"), "");
    EXPECT_EQ(settings.GetString("Missing", "fallback"), "fallback");
    EXPECT_FALSE(settings.GetBool("Missing"));
    EXPECT_TRUE(settings.GetBool("Missing", true));
    EXPECT_EQ(settings.GetInt("Missing"), 0);
    EXPECT_EQ(settings.GetInt("Missing", 7), 7);
    // Neither an absent key nor a null one may cause a warning, whichever getter asks.
    EXPECT_EQ(m_Log.Lines().size(), 0u);
}

TEST_F(SettingsTest, NoFileGivesEnvironmentOnly) {
    m_Environment->Set("LIFESIM_DEVELOPMENT_MODE", "true");
    // Built directly and not through Make, so no settings.json exists; the empty log below shows
    // that this is not treated as damage.
    Settings settings(DataFolder(m_Temp.Path()), m_Environment);

    EXPECT_TRUE(settings.GetBool("DevelopmentMode"));
    EXPECT_EQ(m_Log.Lines().size(), 0u);
}

TEST_F(SettingsTest, ReadsTypedValuesFromFileAndEnvironment) {
    // The blanks around the number and the capital in "On" below must not matter, since variables
    // go through the same trimming parsers as strings in the file.
    m_Environment->Set("LIFESIM_ENV_PORT", " 8080 ");
    m_Environment->Set("LIFESIM_ENV_FLAG", "On");
    Settings settings = Make(R"({"Port": 443, "Flag": true, "Count": "12", "Switch": "no", "Ratio": 0.5,
                                 "Number": 1, "Big": 99999999999})");

    EXPECT_EQ(settings.GetInt("Port"), 443);
    EXPECT_EQ(settings.GetInt("EnvPort"), 8080);
    EXPECT_EQ(settings.GetInt("Count"), 12);
    EXPECT_TRUE(settings.GetBool("Flag"));
    EXPECT_TRUE(settings.GetBool("EnvFlag"));
    EXPECT_FALSE(settings.GetBool("Switch", true));
    EXPECT_TRUE(settings.GetBool("Number"));
    // A number or boolean asked for as text comes back in its JSON spelling.
    EXPECT_EQ(settings.GetString("Port"), "443");
    EXPECT_EQ(settings.GetString("Flag"), "true");
    // Everything up to here must convert silently, so the three warnings counted below can only
    // come from the next three lookups.
    EXPECT_EQ(m_Log.Lines().size(), 0u);

    // Three separate reasons to refuse: 0.5 is a fraction, 99999999999 does not fit an int, and
    // true is not a number. None is rounded, clipped or turned into 1.
    EXPECT_EQ(settings.GetInt("Ratio", -1), -1);
    EXPECT_EQ(settings.GetInt("Big", -1), -1);
    EXPECT_EQ(settings.GetInt("Flag", -1), -1);
    EXPECT_EQ(m_Log.Count(engine::LogType::Warning), 3u);
}

TEST_F(SettingsTest, DamagedFileWarnsByNameAndGivesEmptySettings) {
    // The first and last texts are not valid JSON. The middle two are, but hold an array and a
    // string instead of an object, so they take the other warning path.
    for (const char* text :
         {R"({"SdkKey": "s3cr3t-value", )", "[1, 2]", "\"s3cr3t-value\"", "s3cr3t-value"}) {
        // Starts the count anew, so that each text must cause exactly one line.
        m_Log.Clear();
        Settings settings = Make(text);

        EXPECT_FALSE(settings.Has("SdkKey")) << text;
        auto lines = m_Log.Lines();
        // Fatal on a mismatch, because the next lines index the first entry.
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_EQ(lines[0].Type, engine::LogType::Warning);
        EXPECT_NE(lines[0].Message.find("settings.json"), std::string::npos);
    }
    EXPECT_FALSE(m_Log.Contains("s3cr3t"));
}

TEST_F(SettingsTest, ValuesNeverReachTheLog) {
    m_Environment->Set("LIFESIM_ENV_SECRET", "s3cr3t-env");
    Settings settings = Make(R"({"Key": "s3cr3t-file", "Nested": {"a": "s3cr3t-nested"}})");

    settings.GetString("Key");
    settings.GetString("EnvSecret");
    settings.GetInt("Key");
    settings.GetBool("Key");
    settings.GetInt("EnvSecret");
    settings.GetBool("EnvSecret");
    settings.GetString("Nested");
    // The two plain string reads succeed silently. The int and bool reads of both secrets and the
    // string read of the nested object each warn, which makes five; without this check the next
    // one could pass on an empty log.
    EXPECT_GE(m_Log.Lines().size(), 5u);
    EXPECT_FALSE(m_Log.Contains("s3cr3t"));
    EXPECT_TRUE(m_Log.Contains("Key"));  // the key is named, so a wrong setting can be found
}

// One row of the mapping table: a settings key and the full variable name expected for it.
struct NameCase {
    const char* Key;
    const char* Variable;
};

class EnvironmentNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EnvironmentNameTest, KeyBecomesUpperSnakeWithPrefix) {
    EXPECT_EQ(Settings::EnvironmentVariableFor(GetParam().Key), GetParam().Variable);
}

// The rows cover each rule for word breaks. "SDKKey" splits before the last capital of a run,
// "Level2Name" splits after a digit but not before it, "SERVER_HOST" stays whole, and "a__b_"
// shows repeated and trailing separators collapsing.
INSTANTIATE_TEST_SUITE_P(Cases, EnvironmentNameTest,
                         ::testing::Values(NameCase{"ServerHost", "LIFESIM_SERVER_HOST"},
                                           NameCase{"serverHost", "LIFESIM_SERVER_HOST"},
                                           NameCase{"server_host", "LIFESIM_SERVER_HOST"},
                                           NameCase{"SERVER_HOST", "LIFESIM_SERVER_HOST"},
                                           NameCase{"SDKKey", "LIFESIM_SDK_KEY"},
                                           NameCase{"AppLovinSdkKey", "LIFESIM_APP_LOVIN_SDK_KEY"},
                                           NameCase{"GeoIPHost", "LIFESIM_GEO_IP_HOST"},
                                           NameCase{"Level2Name", "LIFESIM_LEVEL2_NAME"},
                                           NameCase{"ads.banner-id", "LIFESIM_ADS_BANNER_ID"},
                                           NameCase{"a__b_", "LIFESIM_A_B"}, NameCase{"x", "LIFESIM_X"}));

// Holds what both parsers must make of the same text; nullopt means that the parser refuses it.
struct ParseCase {
    const char* Text;
    std::optional<bool> Bool;
    std::optional<int> Int;
};

class SettingParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingParseTest, ParsesEnvironmentText) {
    EXPECT_EQ(ParseBoolSetting(GetParam().Text), GetParam().Bool) << GetParam().Text;
    EXPECT_EQ(ParseIntSetting(GetParam().Text), GetParam().Int) << GetParam().Text;
}

// "1" and "0" are valid for both parsers, "-12" only as a number and "yes" only as a boolean.
// "0x10" is refused because decimal parsing stops at the "x", and " 42\n" passes because blanks
// are trimmed first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingParseTest,
    ::testing::Values(ParseCase{"true", true, std::nullopt}, ParseCase{"TRUE", true, std::nullopt},
                      ParseCase{"yes", true, std::nullopt}, ParseCase{"off", false, std::nullopt},
                      ParseCase{"1", true, 1}, ParseCase{"0", false, 0}, ParseCase{"-12", std::nullopt, -12},
                      ParseCase{" 42\n", std::nullopt, 42}, ParseCase{"12abc", std::nullopt, std::nullopt},
                      ParseCase{"0x10", std::nullopt, std::nullopt},
                      ParseCase{"99999999999", std::nullopt, std::nullopt},
                      ParseCase{"", std::nullopt, std::nullopt},
                      ParseCase{"truthy", std::nullopt, std::nullopt}));

}  // namespace
}  // namespace platform
