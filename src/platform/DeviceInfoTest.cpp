/*
 * Covers locale parsing, the stored device id, the safe area and the region setting. The id tests
 * share a fixture with a fresh temporary folder, a log capture and a predictable random source, so
 * they can tell an id that was read back from one that was made again. Locale and region rules are
 * tables of cases, run against fake environments instead of the machine's own.
 */
#include "platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Files.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct LocaleCase {
    // The locale name that is parsed, not a label for the case.
    const char* Name;
    std::optional<Locale> Expected;
};

class ParseLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ParseLocaleTest, ReadsLanguageAndRegion) {
    EXPECT_EQ(ParseLocale(GetParam().Name), GetParam().Expected);
}

// The refused names each break one rule: a language of one letter, a region of three letters, a
// separator with nothing after it, or a language that is not letters. "FR_fr.utf8" shows that both
// parts have their case put right.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLocaleTest,
    ::testing::Values(LocaleCase{"de_DE.UTF-8", Locale{"de", "DE"}}, LocaleCase{"en_US", Locale{"en", "US"}},
                      LocaleCase{"pt-BR", Locale{"pt", "BR"}}, LocaleCase{"sr_RS@latin", Locale{"sr", "RS"}},
                      LocaleCase{"FR_fr.utf8", Locale{"fr", "FR"}},
                      LocaleCase{"es_419.UTF-8", Locale{"es", "419"}},
                      LocaleCase{"fil_PH", Locale{"fil", "PH"}}, LocaleCase{"ja", Locale{"ja", ""}},
                      LocaleCase{"C", std::nullopt}, LocaleCase{"C.UTF-8", std::nullopt},
                      LocaleCase{"POSIX", std::nullopt}, LocaleCase{"", std::nullopt},
                      LocaleCase{"e_US", std::nullopt}, LocaleCase{"de_DEU", std::nullopt},
                      LocaleCase{"de_", std::nullopt}, LocaleCase{"../x", std::nullopt}));

TEST(ReadLocaleTest, AllCategoriesWinOverLangAndDefaultsFillGaps) {
    using testing::FakeEnvironment;
    EXPECT_EQ(ReadLocale(FakeEnvironment{{"LC_ALL", "fr_CA.UTF-8"}, {"LANG", "de_DE.UTF-8"}}),
              (Locale{"fr", "CA"}));
    // "C" names no language, so LC_ALL is passed over although it is set.
    EXPECT_EQ(ReadLocale(FakeEnvironment{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}), (Locale{"de", "DE"}));
    // The language is kept and just the missing region is filled in.
    EXPECT_EQ(ReadLocale(FakeEnvironment{{"LANG", "ja"}}), (Locale{"ja", "US"}));
    EXPECT_EQ(ReadLocale(FakeEnvironment{{"LANG", "C.UTF-8"}}), (Locale{"en", "US"}));
    EXPECT_EQ(ReadLocale(FakeEnvironment{}), (Locale{"en", "US"}));
}

class DeviceIdTest : public ::testing::Test {
protected:
    // A repeatable source: a counter times an odd constant, modulo 2^64. Multiplying by an odd
    // number maps different counts to different values, so sources with different starts draw
    // different bits. The counter lives in the lambda, and a copy of the source goes on from its
    // own count.
    static RandomSource Counting(std::uint64_t start) {
        return [value = start]() mutable { return value++ * 0x9E3779B97F4A7C15ull; };
    }

    testing::TempFolder m_Temp;
    testing::LogCapture m_Log;
};

TEST_F(DeviceIdTest, MadeOnceAndStableAcrossInstances) {
    DataFolder folder(m_Temp.Path() / "data");
    std::string first = LoadOrCreateDeviceId(folder, Counting(1));
    // A new DataFolder stands for the next run. The source starts elsewhere, so an id made again
    // would not equal the first.
    std::string second = LoadOrCreateDeviceId(DataFolder(m_Temp.Path() / "data"), Counting(1000));

    EXPECT_TRUE(IsDeviceId(first)) << first;
    // Index 14 is the first digit of the third group: 8 digits, a hyphen, 4 digits and a hyphen
    // come before it.
    EXPECT_EQ(first[14], '4');  // random-UUID layout
    EXPECT_EQ(second, first);
    EXPECT_EQ(ReadFile(m_Temp.Path() / "data" / "device_id"), first);
    // A missing file is the normal first run and must not be logged.
    EXPECT_EQ(m_Log.Lines().size(), 0u);
}

TEST_F(DeviceIdTest, DifferentRandomnessGivesDifferentIds) {
    // Separate folders, or the second call would just read the id of the first.
    std::string a = LoadOrCreateDeviceId(DataFolder(m_Temp.Path() / "a"), Counting(1));
    std::string b = LoadOrCreateDeviceId(DataFolder(m_Temp.Path() / "b"), Counting(2));
    EXPECT_NE(a, b);
}

TEST_F(DeviceIdTest, DamagedFileIsReplaced) {
    DataFolder folder(m_Temp.Path());
    // Nine characters instead of 36, so the form check refuses it.
    std::ofstream(m_Temp.Path() / "device_id") << "not an id";

    std::string id = LoadOrCreateDeviceId(folder, Counting(5));
    EXPECT_TRUE(IsDeviceId(id));
    EXPECT_EQ(ReadFile(m_Temp.Path() / "device_id"), id);
    EXPECT_EQ(m_Log.Count(engine::LogType::Warning), 1u);
}

// A folder in its place would refuse every write, and the id would change with every run.
TEST_F(DeviceIdTest, AFolderInTheFilesPlaceIsSetAsideAndTheNewIdKept) {
    // The inner folder shows later that the folder was moved whole and not emptied.
    std::filesystem::create_directories(m_Temp.Path() / "device_id" / "inside");
    const std::string id = LoadOrCreateDeviceId(DataFolder(m_Temp.Path()), Counting(5));
    EXPECT_TRUE(IsDeviceId(id));
    // With another source, an equal id can only have come from the file.
    EXPECT_EQ(LoadOrCreateDeviceId(DataFolder(m_Temp.Path()), Counting(9)), id);
    EXPECT_TRUE(std::filesystem::is_directory(m_Temp.Path() / "device_id.damaged" / "inside"));
}

TEST_F(DeviceIdTest, StoredIdWithTrailingNewlineIsKept) {
    // An editor or a shell command may leave such a line end; the id is returned without it.
    std::ofstream(m_Temp.Path() / "device_id") << "0123abcd-0000-4000-8000-0123456789ab\n";
    EXPECT_EQ(LoadOrCreateDeviceId(DataFolder(m_Temp.Path()), Counting(1)),
              "0123abcd-0000-4000-8000-0123456789ab");
}

TEST_F(DeviceIdTest, UnstorableIdIsStillGiven) {
    // The data folder's own path is a file, so neither the folder nor the id file can be made.
    std::ofstream(m_Temp.Path() / "file") << "in the way";
    std::string id = LoadOrCreateDeviceId(DataFolder(m_Temp.Path() / "file"), Counting(1));

    EXPECT_TRUE(IsDeviceId(id));
    // The failed write and the lost id are logged separately, hence at least one and not an exact
    // count.
    EXPECT_GE(m_Log.Count(engine::LogType::Error), 1u);
}

TEST_F(DeviceIdTest, DeviceInfoGathersEverything) {
    DeviceInfo info = ReadDeviceInfo(DataFolder(m_Temp.Path()),
                                     testing::FakeEnvironment{{"LANG", "de_DE.UTF-8"}}, Counting(3));
    EXPECT_TRUE(IsDeviceId(info.DeviceId));
    EXPECT_FALSE(info.DeviceName.empty());
    EXPECT_FALSE(info.OperatingSystem.empty());
    EXPECT_EQ(info.Language, "de");
    EXPECT_EQ(info.Region, "DE");
}

TEST(IsDeviceIdTest, AcceptsOnlyTheStoredForm) {
    EXPECT_TRUE(IsDeviceId("0123abcd-0000-4000-8000-0123456789ab"));
    EXPECT_FALSE(IsDeviceId("0123ABCD-0000-4000-8000-0123456789ab"));
    // The first hyphen is replaced by a 0. The length is still 36, so it is the position check
    // that refuses this one.
    EXPECT_FALSE(IsDeviceId("0123abcd00000-4000-8000-0123456789ab"));
    // One character short, and below it one too many.
    EXPECT_FALSE(IsDeviceId("0123abcd-0000-4000-8000-0123456789a"));
    EXPECT_FALSE(IsDeviceId("0123abcd-0000-4000-8000-0123456789ab0"));
}

TEST(SafeAreaTest, DesktopWindowIsAllSafe) {
    EXPECT_EQ(WindowSafeArea(390, 844), (SafeArea{0, 0, 390, 844}));
    // A negative size is raised to 0, so the area never has a negative width or height.
    EXPECT_EQ(WindowSafeArea(-1, 0), (SafeArea{0, 0, 0, 0}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

struct RegionSettingCase {
    const char* Label;
    const char* Setting;  // none: not set
    const char* Region;
};

// GoogleTest finds this by its name and argument type and prints the label for a failed case
// instead of the raw bytes.
void PrintTo(const RegionSettingCase& c, std::ostream* out) {
    *out << c.Label;
}

class RegionSettingTest : public ::testing::TestWithParam<RegionSettingCase> {};

TEST_P(RegionSettingTest, TwoLettersStandInForTheDevicesRegion) {
    testing::TempFolder folder;
    std::shared_ptr<testing::FakeEnvironment> environment = std::make_shared<testing::FakeEnvironment>();
    // A null pointer leaves the variable unset, while "" sets it to an empty text; both must keep
    // the device's region.
    if (GetParam().Setting != nullptr) {
        environment->Set(Settings::EnvironmentVariableFor(DeviceInfo::RegionSetting), GetParam().Setting);
    }
    // The settings file is never written, so the value can come from the fake environment alone.
    const Settings settings(folder.Path() / Settings::FileName, environment);
    DeviceInfo device;
    device.Region = "FR";
    // The language is there to show that the setting leaves the other fields alone.
    device.Language = "fr";
    const DeviceInfo result = WithRegionSetting(device, settings);
    EXPECT_EQ(result.Region, GetParam().Region);
    EXPECT_EQ(result.Language, "fr");
}

// The device starts with FR, so FR as the result means that the setting was not applied: "USA"
// fails on its length, "1!" on its characters.
INSTANTIATE_TEST_SUITE_P(Values, RegionSettingTest,
                         ::testing::Values(RegionSettingCase{"unset", nullptr, "FR"},
                                           RegionSettingCase{"empty", "", "FR"},
                                           RegionSettingCase{"upperCase", "US", "US"},
                                           RegionSettingCase{"lowerCaseIsUpperCased", "de", "DE"},
                                           RegionSettingCase{"threeLetters", "USA", "FR"},
                                           RegionSettingCase{"notLetters", "1!", "FR"}),
                         [](const auto& info) { return std::string(info.param.Label); });

}  // namespace
}  // namespace platform
