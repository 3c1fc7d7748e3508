/*
 * Runs the loader over tables kept in memory and checks the texts that land in the translation
 * table. Each test writes resources into the shared source, builds a loader over it and calls
 * Load, then reads the results back as "table/key". Resources have to be set before Load, since
 * that call is what reads them.
 */
#include "util/localization/LocalizationLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/testing/MemoryTextSource.h"
#include "util/localization/StyleRichTextTagProcessor.h"

namespace LocalizationUtils {
namespace {

class LocalizationLoaderTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::testing::MemoryTextSource> m_Source =
        std::make_shared<engine::testing::MemoryTextSource>();
    std::shared_ptr<TranslationTable> m_Table = std::make_shared<TranslationTable>();

    // The loader fills the fixture's own m_Table, so the results can still be read after a
    // temporary loader is gone.
    LocalizationLoader MakeLoader() {
        auto tags = std::make_shared<RichTextTagsProcessor>(
            std::vector<std::shared_ptr<IRichTextTagProcessor>>{StyleRichTextTagProcessor::CreateDefault()});
        return LocalizationLoader(tags, m_Table, std::make_shared<engine::Resources>(m_Source),
                                  "Localization");
    }

    // The marker for a missing key keeps it apart from a key whose text is empty, which
    // OnlyEnglish has in the reload test.
    std::string Text(std::string_view key) {
        const std::string* text = m_Table->Find(key);
        return text != nullptr ? *text : "<none>";
    }
};

TEST_F(LocalizationLoaderTest, ReadsEveryTableUnderTheFolder) {
    m_Source->Set("Localization/GUI", "Key,en,ru\nYes,Yes,Da\nNo,No,Net\n");
    m_Source->Set("Localization/Items/ItemsTitles", "Key,Default\nFood1,Bread\n");
    m_Source->Set("Localization/Names", "{\"en\": {}}");
    m_Source->Set("Localization/List", "[1]");
    m_Source->Set("Balance/Job", "Key,en\nJob1.1,Cleaner\n");
    // Of the five resources two add entries: Names and List start with "{" and "[", and
    // Balance/Job lies outside the folder. GUI gives its ru column, the first preferred;
    // ItemsTitles has neither language and gives Default. Two rows and one row make the size of 3.
    MakeLoader().Load({"ru", "en"});
    EXPECT_EQ(Text("GUI/Yes"), "Da");
    EXPECT_EQ(Text("GUI/No"), "Net");
    EXPECT_EQ(Text("ItemsTitles/Food1"), "Bread");
    EXPECT_EQ(m_Table->Size(), 3u);
}

TEST_F(LocalizationLoaderTest, ReloadingReplacesTheLanguage) {
    m_Source->Set("Localization/GUI", "Key,en,de\nYes,Yes,Ja\nOnlyEnglish,Only,\n");
    LocalizationLoader loader = MakeLoader();
    loader.Load({"en"});
    EXPECT_EQ(Text("GUI/Yes"), "Yes");
    // No resource backs this entry, so it can only disappear if the second Load drops what the
    // table held.
    m_Table->Set("Stale/Key", "x");
    loader.Load({"de", "en"});
    EXPECT_EQ(Text("GUI/Yes"), "Ja");
    EXPECT_EQ(Text("GUI/OnlyEnglish"), "");  // a row never falls back to another column
    EXPECT_EQ(Text("Stale/Key"), "<none>");
}

TEST_F(LocalizationLoaderTest, ReferencesResolveOneLevelAgainstTheTextsAsRead) {
    m_Source->Set("Localization/GUI",
                  "Key,en\n"
                  "Name,Bob\n"
                  "Greet,Hi (GUI/Name)!\n"
                  "Third,(GUI/Greet)\n"
                  "Lines,Line1\\nLine2\n"
                  "Tab,Line1\\tLine2\n"
                  "Missing,(GUI/Missing)\n"
                  "Styled,<H>(GUI/Name)</H>\n");
    MakeLoader().Load({"en"});
    EXPECT_EQ(Text("GUI/Greet"), "Hi Bob!");
    // Greet was read as "Hi (GUI/Name)!" and Third receives just that, although Greet itself ends
    // as "Hi Bob!".
    EXPECT_EQ(Text("GUI/Third"), "Hi (GUI/Name)!");
    EXPECT_EQ(Text("GUI/Lines"), "Line1\nLine2");
    EXPECT_EQ(Text("GUI/Tab"), "Line1\\tLine2");
    EXPECT_EQ(Text("GUI/Missing"), "(GUI/Missing)");
    EXPECT_EQ(Text("GUI/Styled"), "<style=\"Highlighted\">Bob</style>");
}

TEST_F(LocalizationLoaderTest, LaterEntriesReplaceEarlierOnes) {
    // Both resources have the file name GUI, so their keys collide and the one added last, from
    // folder B, wins.
    m_Source->Set("Localization/A/GUI", "Key,en\nYes,first\n");
    m_Source->Set("Localization/B/GUI", "Key,en\nYes,second\n");
    MakeLoader().Load({"en"});
    EXPECT_EQ(Text("GUI/Yes"), "second");
}

// Tables are read on several threads: the order they are added in is still the folder's.
TEST_F(LocalizationLoaderTest, ManyTablesAreAddedInTheirOrder) {
    // Eleven folders with two tables each are more than MaxReadThreads, so threads have to take
    // several tables. The GUI tables all write the same key, which shows the order; the Own tables
    // show that none is lost.
    for (int i = 0; i < 11; ++i) {
        m_Source->Set("Localization/" + std::to_string(i) + "/GUI", "Key,en\nYes," + std::to_string(i) + "\n");
        m_Source->Set("Localization/" + std::to_string(i) + "/Own" + std::to_string(i), "Key,en\nA,own\n");
    }
    MakeLoader().Load({"en"});
    std::vector<std::string> folders;
    // The expected winner comes from the listing itself, as the order of folders such as "10" and
    // "2" need not be numeric.
    for (const std::string& path : std::make_shared<engine::Resources>(m_Source)->ListTexts("Localization")) {
        if (path.ends_with("/GUI")) {
            folders.push_back(path);
        }
    }
    ASSERT_EQ(folders.size(), 11U);
    // "Localization/" is 13 characters and "/GUI" is 4, so dropping 17 leaves the folder's number:
    // "Localization/10/GUI" has 19 characters and gives the 2 of "10".
    EXPECT_EQ(Text("GUI/Yes"), folders.back().substr(13, folders.back().size() - 17));
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Text("Own" + std::to_string(i) + "/A"), "own");
    }
}

TEST_F(LocalizationLoaderTest, BadTablesContributeWhatTheyCan) {
    // Row B has two cells under a header of three. Row A before it is kept, while C after it is
    // not added although it is well formed.
    m_Source->Set("Localization/Broken", "Key,en,de\nA,1,2\nB,3\nC,5,6\n");
    m_Source->Set("Localization/OneColumn", "Key\nA\n");
    m_Source->Set("Localization/Empty", "");
    MakeLoader().Load({"en"});
    EXPECT_EQ(Text("Broken/A"), "1");
    EXPECT_EQ(Text("Broken/C"), "<none>");
    EXPECT_EQ(m_Table->Size(), 1u);
}

TEST(LocalizationLoaderTableNameTest, IsTheResourcesFileName) {
    EXPECT_EQ(LocalizationLoader::TableName("Localization/GUI"), "GUI");
    EXPECT_EQ(LocalizationLoader::TableName("Localization/Sub/Items"), "Items");
    EXPECT_EQ(LocalizationLoader::TableName("GUI"), "GUI");
}

}  // namespace
}  // namespace LocalizationUtils
