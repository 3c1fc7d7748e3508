/*
 * Checks Resources against real files in a temporary folder made anew for each fixture test, with
 * in-memory sources as overrides. A log listener gathers warnings, which tells a refused path from
 * one that is merely missing. The data root lies one level below the temporary folder, leaving
 * room for a file outside the root. The last test reads the project's own data folder instead.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/Log.h"
#include "engine/resources/FolderTextSource.h"
#include "engine/resources/testing/MemoryTextSource.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "resources-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and the
        // pattern then holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        m_Root = m_Folder / "data";
        fs::create_directories(m_Root);
        // Keeps the expected warnings off the console until TearDown turns it back on.
        Log::SetConsoleEnabled(false);
        m_Listener = Log::AddListener([this](LogType type, std::string_view message) {
            if (type == LogType::Warning) {
                m_Warnings.emplace_back(message);
            }
        });
    }

    void TearDown() override {
        // The listener captures the fixture, so it must be gone before the fixture is.
        Log::RemoveListener(m_Listener);
        Log::SetConsoleEnabled(true);
        fs::remove_all(m_Folder);
    }

    void Write(const fs::path& relative, const std::string& text) {
        fs::path file = m_Root / relative;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a test reads it.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path m_Folder;
    fs::path m_Root;
    std::vector<std::string> m_Warnings;
    Log::ListenerId m_Listener = 0;
};

TEST_F(ResourcesTest, FindsTextByPathWithoutExtensionInFixedOrder) {
    Write("Balance/Job.csv", "csv");
    Write("Balance/Job.json", "json");
    Write("Balance/Job.txt", "txt");
    Write("Config/Quests.json", "json");
    Write("Config/Quests.txt", "txt");
    Write("Notes/Read.txt", "txt");
    Resources resources(m_Root);

    EXPECT_EQ(resources.LoadText("Balance/Job"), "csv");
    EXPECT_EQ(resources.LoadText("Config/Quests"), "json");
    EXPECT_EQ(resources.LoadText("Notes/Read"), "txt");
}

TEST_F(ResourcesTest, MissingOrForeignFilesGiveNothing) {
    Write("Balance/Job.png", "image");
    Write("Balance/Plain", "no extension");
    // A folder with a known extension matches by name, but it is not a regular file.
    fs::create_directories(m_Root / "Balance/Folder.csv");
    Resources resources(m_Root);

    EXPECT_EQ(resources.LoadText("Balance/Job"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Balance/Plain"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Balance/Folder"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Balance/Missing"), std::nullopt);
    // A missing text is an ordinary answer, so it must not log.
    EXPECT_TRUE(m_Warnings.empty());
}

TEST_F(ResourcesTest, RefusesUnsafePathsWithALogLine) {
    // This file really exists beside the root, so "../secret" would return "outside" if the path
    // were followed.
    std::ofstream(m_Folder / "secret.csv") << "outside";
    // Also creates the Balance folder, which "Balance/../../secret" needs to lead to the outside
    // file.
    Write("Balance/Job.csv", "inside");
    Resources resources(m_Root);

    for (const char* path :
         {"../secret", "/etc/hostname", "Balance/../../secret", "Balance\\Job", "Balance//Job", ""}) {
        // Cleared for each path, so the single warning expected below belongs to this one.
        m_Warnings.clear();
        EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
        ASSERT_EQ(m_Warnings.size(), 1u) << path;
        EXPECT_NE(m_Warnings[0].find("unsafe"), std::string::npos);
    }
    m_Warnings.clear();
    EXPECT_TRUE(resources.ListTexts("../").empty());
    EXPECT_EQ(m_Warnings.size(), 1u);
}

TEST_F(ResourcesTest, ListsRecursivelySortedWithoutExtensions) {
    Write("Localization/GUI.csv", "");
    Write("Localization/Items.csv", "");
    Write("Localization/Items.json", "");  // one resource, whatever its files
    Write("Localization/Extra/Pets.txt", "");
    Write("Localization/Picture.png", "");
    // Shares its first letters with Localization, so a listing by bare text prefix would wrongly
    // include it.
    Write("LocalizationOld/Stale.csv", "");
    Write("Balance/Job.csv", "");
    Resources resources(m_Root);

    EXPECT_EQ(
        resources.ListTexts("Localization"),
        (std::vector<std::string>{"Localization/Extra/Pets", "Localization/GUI", "Localization/Items"}));
    EXPECT_EQ(resources.ListTexts("Localization/Extra"),
              (std::vector<std::string>{"Localization/Extra/Pets"}));
    EXPECT_EQ(resources.ListTexts(""),
              (std::vector<std::string>{"Balance/Job", "Localization/Extra/Pets", "Localization/GUI",
                                        "Localization/Items", "LocalizationOld/Stale"}));
    EXPECT_TRUE(resources.ListTexts("Missing").empty());
    // This path names a resource and not a folder, so there is nothing to list.
    EXPECT_TRUE(resources.ListTexts("Balance/Job").empty());
}

TEST_F(ResourcesTest, OverridesAreSearchedFirstNewestFirst) {
    Write("Balance/Job.csv", "built-in job");
    Write("Balance/Store.csv", "built-in store");
    Resources resources(m_Root);
    auto older = std::make_shared<testing::MemoryTextSource>();
    older->Set("Balance/Job", "older job");
    older->Set("Balance/Business", "older business");
    auto newer = std::make_shared<testing::MemoryTextSource>();
    newer->Set("Balance/Job", "newer job");
    resources.AddOverride(older);
    resources.AddOverride(newer);

    EXPECT_EQ(resources.LoadText("Balance/Job"), "newer job");
    EXPECT_EQ(resources.LoadText("Balance/Business"), "older business");
    EXPECT_EQ(resources.LoadText("Balance/Store"), "built-in store");
    // Job is in all three sources and Business only in an override, yet each is listed once.
    EXPECT_EQ(resources.ListTexts("Balance"),
              (std::vector<std::string>{"Balance/Business", "Balance/Job", "Balance/Store"}));

    // Removing the newest override uncovers the one below it, and removing that uncovers the
    // built-in text. Business was only in the older override, so in the end nothing is left for
    // it.
    resources.RemoveOverride(newer.get());
    EXPECT_EQ(resources.LoadText("Balance/Job"), "older job");
    resources.RemoveOverride(older.get());
    EXPECT_EQ(resources.LoadText("Balance/Job"), "built-in job");
    EXPECT_EQ(resources.LoadText("Balance/Business"), std::nullopt);
}

TEST_F(ResourcesTest, TheBuiltInCopyIsReadPastTheOverrides) {
    Write("Balance/Investments.csv", "built-in investments");
    Resources resources(m_Root);
    auto bundle = std::make_shared<testing::MemoryTextSource>();
    bundle->Set("Balance/Investments", "downloaded investments");
    bundle->Set("Balance/Business", "downloaded business");
    resources.AddOverride(bundle);

    EXPECT_EQ(resources.LoadBuiltInText("Balance/Investments"), "built-in investments");
    // Business exists only in the bundle, so the built-in read must not fall back to it.
    EXPECT_EQ(resources.LoadBuiltInText("Balance/Business"), std::nullopt);
    EXPECT_EQ(resources.LoadBuiltInText("../Balance/Investments"), std::nullopt);
    // The one warning comes from the unsafe path; the absent Business logged nothing.
    EXPECT_EQ(m_Warnings.size(), 1u);
}

TEST_F(ResourcesTest, OverrideNeverSeesUnsafePaths) {
    // Records each path it is asked for and answers them all, so a missing answer cannot come from
    // this source. The record is mutable because the interface's LoadText is const.
    struct SpySource : ITextSource {
        mutable std::vector<std::string> Asked;
        std::optional<std::string> LoadText(std::string_view path) const override {
            Asked.emplace_back(path);
            return "spy";
        }
        std::vector<std::string> List(std::string_view) const override { return {}; }
    };
    Resources resources(m_Root);
    auto spy = std::make_shared<SpySource>();
    resources.AddOverride(spy);

    EXPECT_EQ(resources.LoadText("../Save"), std::nullopt);
    // An empty record shows that the path was refused before the overrides were searched.
    EXPECT_TRUE(spy->Asked.empty());
    // The safe path does reach the spy, which proves that the override was in place for the check
    // above.
    EXPECT_EQ(resources.LoadText("Balance/Job"), "spy");
}

TEST(FolderTextSourceTest, ReadsTheRepositoryData) {
    FolderTextSource source(LIFESIM_DATA_DIR);
    // Depends on the project's real data, so renaming or removing Art/Sprites breaks this test.
    EXPECT_TRUE(source.LoadText("Art/Sprites").has_value());
    auto art = source.List("Art");
    // The listing must spell the name just as LoadText takes it, with the folder and without the
    // extension.
    EXPECT_NE(std::find(art.begin(), art.end(), "Art/Sprites"), art.end());
}

}  // namespace
}  // namespace engine
