/*
 * Saves, loads and resets a small record in a temporary folder, comparing the exact text on disk
 * as well as the value read back. The failure cases separate unreadable text, a wrong type and an
 * unwritable path.
 */
#include "frame/save/DataSerializator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;

struct MetaData {
    int Level = 0;
    std::vector<std::string> Parts;
    bool operator==(const MetaData&) const = default;
};
// With this macro a key missing from the JSON takes its value from a default record, while a key
// of the wrong type still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MetaData, Level, Parts)

class DataSerializatorTest : public ::testing::Test {
protected:
    fs::path Path() const { return folder.Path() / "MetaData.txt"; }

    platform::testing::LogCapture log;
    platform::testing::TempFolder folder;
};

TEST_F(DataSerializatorTest, ARecordRoundTripsThroughItsFile) {
    DataSerializator::Save(MetaData{3, {"Hull", "Engine"}}, Path());
    EXPECT_EQ(platform::ReadFile(Path()), R"({"Level":3,"Parts":["Hull","Engine"]})");
    EXPECT_EQ(DataSerializator::Load<MetaData>(Path()), (MetaData{3, {"Hull", "Engine"}}));
}

TEST_F(DataSerializatorTest, AMissingFileGivesTheDefaultAndCreatesNothing) {
    EXPECT_EQ(DataSerializator::Load<MetaData>(Path()), MetaData{});
    // Loading as an optional lets a caller tell a missing file from a stored record that equals
    // the default.
    EXPECT_EQ(DataSerializator::Load<std::optional<MetaData>>(Path()), std::nullopt);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(DataSerializatorTest, SavingOverALongerFileLeavesOnlyTheNewText) {
    // The temporary stream closes at the end of this statement, so 1011 characters are on disk
    // before Save replaces them with 22.
    std::ofstream(Path()) << std::string(1000, ' ') << R"({"Level":9})";
    DataSerializator::Save(MetaData{1, {}}, Path());
    EXPECT_EQ(platform::ReadFile(Path()), R"({"Level":1,"Parts":[]})");
}

TEST_F(DataSerializatorTest, FailuresReachTheCaller) {
    // Text cut off after the colon does not parse, so Load itself throws; the next text parses,
    // and the string fails only on conversion to int.
    std::ofstream(Path()) << R"({"Level":)";
    EXPECT_THROW(DataSerializator::Load<MetaData>(Path()), std::runtime_error);
    std::ofstream(Path(), std::ios::trunc) << R"({"Level":"x"})";
    EXPECT_THROW(DataSerializator::Load<MetaData>(Path()), nlohmann::json::type_error);

    EXPECT_THROW(DataSerializator::Save(MetaData{}, folder.Path() / "missing" / "MetaData.txt"),
                 std::runtime_error);
}

TEST_F(DataSerializatorTest, ResetDeletesTheFileAndIgnoresAMissingOne) {
    DataSerializator::Save(MetaData{1, {}}, Path());
    DataSerializator::Reset(Path());
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_NO_THROW(DataSerializator::Reset(Path()));
}

}  // namespace
}  // namespace SaveSystem
