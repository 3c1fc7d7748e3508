/*
 * Pins down where saved data and built-in data are looked for, and when the save folder comes into
 * being. The path rules run against a fake environment, so the variables of the machine do not
 * matter; the creation tests work in temporary folders. Resolving a path and making the folder are
 * separate steps: the latter happens in Path().
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct ResolveCase {
    const char* Name;
    testing::FakeEnvironment Environment;
    fs::path Expected;
};

class DataFolderResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DataFolderResolveTest, ResolvesFromTheEnvironment) {
    ApplicationInfo app{"com.example.game", "1.0.0", "Game"};
    EXPECT_EQ(DataFolder::ResolvePath(app, GetParam().Environment), GetParam().Expected);
}

// The cases fix the order: the game's own variable is taken as it stands, while the XDG and home
// folders get the application id appended. An empty variable, or a relative XDG path, passes the
// choice on to the next source.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderResolveTest,
    ::testing::Values(
        ResolveCase{"Own",
                    {{"LIFESIM_DATA_HOME", "/srv/save"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
                    "/srv/save"},
        ResolveCase{"Xdg", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/com.example.game"},
        ResolveCase{"EmptyOwn", {{"LIFESIM_DATA_HOME", ""}, {"XDG_DATA_HOME", "/x"}}, "/x/com.example.game"},
        ResolveCase{"Home", {{"HOME", "/h"}}, "/h/.local/share/com.example.game"},
        ResolveCase{"EmptyXdg", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/com.example.game"},
        ResolveCase{
            "RelativeXdg", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/com.example.game"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DataFolderTest, RelativeOwnFolderIsMadeAbsolute) {
    testing::FakeEnvironment environment{{"LIFESIM_DATA_HOME", "saves"}};
    EXPECT_EQ(DataFolder::ResolvePath(ApplicationInfo::Current(), environment), fs::current_path() / "saves");
}

TEST(DataFolderTest, WithoutHomeVariableUsesTheAccountsHome) {
    testing::FakeEnvironment environment;
    fs::path path = DataFolder::ResolvePath(ApplicationInfo::Current(), environment);
    EXPECT_TRUE(path.is_absolute());
    // The account's home differs between machines, so just the end of the path is compared.
    EXPECT_EQ(path.filename(), "com.kelvashor.lifesim");
    EXPECT_EQ(path.parent_path().filename(), "share");
}

TEST(DataFolderTest, CreatesTheFolderWhenAskedFor) {
    testing::TempFolder temp;
    fs::path path = temp.Path() / "a" / "b";
    DataFolder folder(path);
    EXPECT_FALSE(fs::exists(path));  // nothing is created before it is needed

    // Asking for the path makes both missing levels, "a" and "b".
    EXPECT_EQ(folder.Path(), path);
    EXPECT_TRUE(fs::is_directory(path));
    DataFolder copy = folder;
    EXPECT_EQ(copy.Path(), path);
}

TEST(DataFolderTest, LogsWhenTheFolderCannotBeMade) {
    testing::TempFolder temp;
    // A file as the parent makes creating "data" fail, even for a user with full rights.
    std::ofstream(temp.Path() / "file") << "in the way";
    testing::LogCapture log;
    DataFolder folder(temp.Path() / "file" / "data");

    folder.Path();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST(BuiltInDataFolderTest, PrefersVariableThenBuildFolderThenBesideExecutable) {
    testing::TempFolder temp;
    fs::path compiled = temp.Path() / "repo-data";
    fs::create_directories(compiled);
    testing::FakeEnvironment set{{"LIFESIM_DATA_DIR", "/opt/data"}};
    testing::FakeEnvironment unset;

    // The variable wins although the compiled-in folder exists too; the test never creates
    // /opt/data.
    EXPECT_EQ(BuiltInDataFolder::Resolve(set, compiled, "/usr/games"), "/opt/data");
    EXPECT_EQ(BuiltInDataFolder::Resolve(unset, compiled, "/usr/games"), compiled);
    // "gone" was never created, so the choice falls to "data" next to the executable's folder
    // entry, /usr/games.
    EXPECT_EQ(BuiltInDataFolder::Resolve(unset, temp.Path() / "gone", "/usr/games"), "/usr/games/data");
}

TEST(BuiltInDataFolderTest, FindsTheRepositoryData) {
    testing::FakeEnvironment unset;
    // LIFESIM_DATA_DIR here is a value known at compile time, not the environment variable of the
    // same name, which is unset in this test.
    EXPECT_EQ(BuiltInDataFolder::Resolve(unset), fs::path(LIFESIM_DATA_DIR));
}

}  // namespace
}  // namespace platform
