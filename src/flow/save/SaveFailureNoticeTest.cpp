/*
 * Runs the notice inside a headless game whose save files are replaced by folders, then reads the
 * dialog's labels from the scene. The fixture blocks and unblocks writes, and SaveNow drives a
 * save through to the ticks in which the notice can react. A separate test checks the localization
 * table for the texts of the failures, without starting a game.
 */
#include "flow/save/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "util/localization/CSVReader.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizationConfig.h"

namespace ProjectUtils {
namespace {

namespace fs = std::filesystem;
using SaveSystem::SaveFailure;

constexpr const char* InfoPanel = "Canvas/DialogLayer/PopUpLayer/StandardInfoDialogPanel";

// A life in the game scene whose saves can be made to fail.
class SaveFailureNoticeTest : public Testing::NewLifeTest {
protected:
    // Folders where the save files go: every write fails.
    void BlockSaves() {
        for (const char* name : {"Save", "Save2"}) {
            // Whatever stands at the path goes first, since a folder cannot be created over a
            // regular file. The inner folder keeps this one non-empty, so a plain remove fails on
            // it too.
            fs::remove_all(Folder.Path() / name);
            fs::create_directories(Folder.Path() / name / "blocked");
        }
    }
    void UnblockSaves() {
        for (const char* name : {"Save", "Save2"}) {
            fs::remove_all(Folder.Path() / name);
        }
    }
    void SaveNow() {
        auto processor = Resolve<SaveSystem::SaveProcessor>();
        processor->Save();
        // The write has to end before the ticks, because the notice learns of its result only by
        // polling in Tick.
        processor->WaitForWrites();
        Game->Tick(30);
    }
    bool InfoShown() { return Game->Find(InfoPanel) != nullptr; }
    std::string Label(const std::string& part) {
        engine::GameObject* object = Game->Find(std::string(InfoPanel) + "/" + part);
        // A missing label gives a readable placeholder, so the comparison fails with a message
        // instead of dereferencing null.
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
    std::string Translated(std::string_view key) {
        return Resolve<LocalizationUtils::Localization>()->Translate(key).value_or("<missing>");
    }
};

// Walks through the whole cycle: a good save, a failure that is told, repeated failures kept
// silent, a success that re-arms the notice, and a new failure told again.
TEST_F(SaveFailureNoticeTest, AFailingSaveIsToldOnceAndAgainOnlyAfterASaveSucceeded) {
    SaveNow();
    EXPECT_FALSE(InfoShown());

    BlockSaves();
    SaveNow();
    ASSERT_TRUE(InfoShown());
    EXPECT_EQ(Label("Title"), "Progress not saved");
    EXPECT_EQ(Label("Message"), Translated(SaveFailureNotice::MessageKey(SaveFailure::FileInTheWay)));
    // The comparison above would also pass if both sides showed the same fallback text; a word of
    // the real message rules that out.
    EXPECT_NE(Label("Message").find("folder"), std::string::npos) << Label("Message");
    Game->Tap(std::string(InfoPanel) + "/Done");
    Game->Tick(30);
    EXPECT_FALSE(InfoShown());

    // The game goes on trying without telling again.
    SaveNow();
    SaveNow();
    EXPECT_FALSE(InfoShown());

    UnblockSaves();
    SaveNow();
    EXPECT_FALSE(InfoShown());
    // Proves that a write really went through after unblocking. Either name will do, as the test
    // does not depend on which file the save picks.
    EXPECT_TRUE(fs::is_regular_file(Folder.Path() / "Save") || fs::is_regular_file(Folder.Path() / "Save2"));

    BlockSaves();
    SaveNow();
    EXPECT_TRUE(InfoShown());
}

TEST_F(SaveFailureNoticeTest, TheNoticeWaitsForTheDialogOpenBeforeIt) {
    int read = 0;
    Resolve<GameView::StandardDialogManager>()->Info(GameView::InfoDialog::Default, {}, "A new month.", {},
                                                     [&] { ++read; });
    Game->Tick(30);
    BlockSaves();
    SaveNow();
    // Both dialogs use the same panel, so its presence proves nothing here; the message tells
    // which one is open.
    EXPECT_EQ(Label("Message"), "A new month.");
    Game->Tap(std::string(InfoPanel) + "/Done");
    // The first dialog's callback ran exactly once, so the tap closed that dialog and not the
    // notice.
    EXPECT_EQ(read, 1);
    Game->Tick(30);
    // The failure is still reported and was not marked as told, so the notice appears without
    // another save.
    ASSERT_TRUE(InfoShown());
    EXPECT_EQ(Label("Message"), Translated(SaveFailureNotice::MessageKey(SaveFailure::FileInTheWay)));
}

TEST(SaveFailureTextsTest, EveryFailureIsToldInTheTenLanguages) {
    const engine::Resources resources(LIFESIM_DATA_DIR);
    const std::string table = resources.LoadText("Localization/Saves").value_or("");
    ASSERT_FALSE(table.empty());
    // The row keys, without the table's name.
    const auto row = [](std::string_view key) { return std::string(key.substr(key.find('/') + 1)); };
    // The title "Saves/NotSavedTitle" becomes "NotSavedTitle"; with the four failures below that
    // makes five keys. A new failure has to be added to that list by hand to be covered.
    std::vector<std::string> keys{row(SaveFailureNotice::TitleKey)};
    for (SaveFailure failure : {SaveFailure::DiskFull, SaveFailure::FileInTheWay, SaveFailure::FolderUnusable,
                                SaveFailure::Other}) {
        keys.push_back(row(SaveFailureNotice::MessageKey(failure)));
    }
    std::map<std::string, std::set<std::string>> textsByKey;
    for (const char* language : {"en", "es", "pt-BR", "de", "fr", "ru", "tr", "ja", "ko", "zh-Hans"}) {
        SCOPED_TRACE(language);
        const auto pairs = LocalizationUtils::CSVReader({language}, nullptr).Read(table);
        for (const std::string& key : keys) {
            auto it =
                std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == key; });
            // Has to be an assertion that stops the test, because the iterator is dereferenced
            // next.
            ASSERT_NE(it, pairs.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
            // The set merges equal texts: if two of the ten languages shared one, its size would
            // be 9 and the final check would fail.
            textsByKey[key].insert(it->second);
        }
    }
    // Each language has a text of its own.
    for (const auto& [key, texts] : textsByKey) {
        EXPECT_EQ(texts.size(), 10u) << key;
    }
}

}  // namespace
}  // namespace ProjectUtils
