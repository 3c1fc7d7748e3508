/*
 * Checks the sprite table through its public calls: parsing, row refusal, lookups, added rows and
 * loading from resources. Most tests feed a small table as text and then look sprites up by name.
 * The fixture listens to the log and collects warnings, so a test can count how many rows or names
 * were complained about. The last two tests go through Resources instead, one with sources in
 * memory and one with the data folder.
 */
#include "engine/resources/Sprites.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/resources/testing/MemoryTextSource.h"

namespace engine {
namespace {

class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        // Only warnings are kept; other log types pass by uncounted.
        m_Listener = Log::AddListener([this](LogType type, std::string_view message) {
            if (type == LogType::Warning) {
                m_Warnings.emplace_back(message);
            }
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        Log::RemoveListener(m_Listener);
        Log::SetConsoleEnabled(true);
    }

    std::vector<std::string> m_Warnings;
    Log::ListenerId m_Listener = 0;
};

// Covers the defaults too: "coin" has no colour and stays white, and "plain" has only a name and
// gets the default shape. Empty cells are not worth a warning.
TEST_F(SpritesTest, ReadsShapesGlyphsAndColours) {
    Sprites sprites;
    ASSERT_TRUE(
        sprites.LoadFromText("Name,Glyph,Shape,Colour\n"
                             "panel,,rounded,#FFF8ECFF\n"
                             "dot,,circle,#10203080\n"
                             "coin,\xF0\x9F\xAA\x99,,\n"
                             "plain,,,\n"));

    ASSERT_NE(sprites.Find("panel"), nullptr);
    EXPECT_EQ(sprites.Find("panel")->Shape, "rounded");
    EXPECT_EQ(sprites.Find("panel")->Colour, (Rgba{0xFF, 0xF8, 0xEC, 0xFF}));
    EXPECT_EQ(sprites.Find("dot")->Colour, (Rgba{0x10, 0x20, 0x30, 0x80}));
    EXPECT_EQ(sprites.Find("coin")->Glyph, "\xF0\x9F\xAA\x99");
    EXPECT_EQ(sprites.Find("coin")->Colour, (Rgba{255, 255, 255, 255}));  // no tint
    EXPECT_EQ(sprites.Find("plain")->Shape, "rect");
    EXPECT_EQ(sprites.Count(), 4u);
    EXPECT_TRUE(m_Warnings.empty());
}

// One table mixes a byte order mark, shuffled columns, an unknown Comment column, "\r\n" line
// ends, a blank row and blanks around cells. The comma and line break inside quotes must not split
// a field or a row, so exactly three sprites come out.
TEST_F(SpritesTest, ReadsQuotedFieldsColumnsInAnyOrderAndWindowsLines) {
    Sprites sprites;
    ASSERT_TRUE(
        sprites.LoadFromText("\xEF\xBB\xBF"
                             "Colour,Name,Glyph,Shape,Comment\r\n"
                             "#000000,comma,\",\",,\"a, b\"\r\n"
                             "#000000,\"quote\",\"\"\"\",rect,\"two\nlines\"\r\n"
                             "\r\n"
                             " #FF0000 , red ,,circle\r\n"));

    ASSERT_EQ(sprites.Count(), 3u);
    EXPECT_EQ(sprites.Find("comma")->Glyph, ",");
    // The source text holds four quotes: the outer two delimit the field and the inner pair stands
    // for one quote character.
    EXPECT_EQ(sprites.Find("quote")->Glyph, "\"");
    EXPECT_EQ(sprites.Find("red")->Colour, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(sprites.Find("red")->Shape, "circle");
}

// Each bad row costs only itself, and the rows after it are still read.
TEST_F(SpritesTest, SkipsBadRowsWithAWarningEach) {
    Sprites sprites;
    ASSERT_TRUE(
        sprites.LoadFromText("Name,Glyph,Shape,Colour\n"
                             "good,,rect,#112233\n"
                             "badcolour,,rect,red\n"
                             "badshape,,hexagon,#112233\n"
                             "../escape,,rect,#112233\n"
                             "/absolute,,rect,#112233\n"
                             "Images/Man/Head/Old,,rect,#112233\n"
                             ",,rect,#112233\n"
                             "short\n"));

    EXPECT_NE(sprites.Find("good"), nullptr);
    // This row ends after its name; the cells it lacks count as empty.
    EXPECT_NE(sprites.Find("short"), nullptr);
    EXPECT_EQ(sprites.Find("badcolour"), nullptr);
    EXPECT_EQ(sprites.Find("badshape"), nullptr);
    EXPECT_EQ(sprites.Find("../escape"), nullptr);
    EXPECT_EQ(sprites.Find("/absolute"), nullptr);
    EXPECT_NE(sprites.Find("Images/Man/Head/Old"), nullptr) << "a sprite of a set, named like a path";
    // The five are the bad colour, the unknown shape, the two refused paths and the empty name.
    EXPECT_EQ(m_Warnings.size(), 5u);
}

// The open quote swallows the rest of the text, the "after" row included, so there is one warning
// and not one per lost row.
TEST_F(SpritesTest, StopsAtBrokenQuotingAndKeepsEarlierRows) {
    Sprites sprites;
    ASSERT_TRUE(
        sprites.LoadFromText("Name,Glyph\n"
                             "before,x\n"
                             "broken,\"unterminated\n"
                             "after,y\n"));

    EXPECT_NE(sprites.Find("before"), nullptr);
    EXPECT_EQ(sprites.Find("after"), nullptr);
    EXPECT_EQ(m_Warnings.size(), 1u);
}

// The warning tells of the repeat, but the row is not refused: the second colour is the one found.
TEST_F(SpritesTest, LaterRowReplacesARepeatedName) {
    Sprites sprites;
    sprites.LoadFromText("Name,Colour\nbutton,#000001\nbutton,#000002\n");

    EXPECT_EQ(sprites.Find("button")->Colour, (Rgba{0, 0, 2, 255}));
    EXPECT_EQ(m_Warnings.size(), 1u);
}

// The first table is loaded so that the refusal has something to wipe: afterwards the count is 0,
// not 1.
TEST_F(SpritesTest, RefusesATableWithoutNameColumn) {
    Sprites sprites;
    sprites.LoadFromText("Name,Colour\nold,#000000\n");

    EXPECT_FALSE(sprites.LoadFromText("Glyph,Colour\nx,#000000\n"));
    EXPECT_EQ(sprites.Count(), 0u);
    EXPECT_FALSE(sprites.LoadFromText(""));
}

TEST_F(SpritesTest, UnknownNameGivesFallbackAndOneWarning) {
    Sprites sprites;
    sprites.LoadFromText("Name,Colour\nbutton,#000000\n");

    EXPECT_EQ(sprites.Find("nope"), nullptr);
    // Find stays silent about an unknown name; only Get warns.
    EXPECT_TRUE(m_Warnings.empty());
    const SpriteInfo& first = sprites.Get("nope");
    const SpriteInfo& again = sprites.Get("nope");
    // Compares addresses, because Get must hand out the one shared fallback and not a copy of it.
    EXPECT_EQ(&first, &sprites.Fallback());
    EXPECT_EQ(&again, &sprites.Fallback());
    EXPECT_EQ(m_Warnings.size(), 1u);
    sprites.Get("other");
    // The once-only rule holds per name, so a second unknown name adds a second warning.
    EXPECT_EQ(m_Warnings.size(), 2u);
    EXPECT_EQ(sprites.Get("button").Name, "button");
    EXPECT_EQ(m_Warnings.size(), 2u);
}

// Walks the added rows through their life: served beside the table, replaced as a whole, kept over
// a table reload, then removed by a refused text and by an empty one.
TEST_F(SpritesTest, AddedRowsServeBesideTheTableAndAreReplacedWhole) {
    Sprites sprites;
    sprites.LoadFromText("Name,Glyph\nstar,*\n");
    // "star" is in both sets. The added row is accepted without error, but lookups go on finding
    // the table's.
    ASSERT_TRUE(sprites.SetAdded("Name,Glyph,Shape,Colour\nBundle/Yacht,Y,rounded,#FFFFFF\nstar,!,,\n"));
    ASSERT_NE(sprites.Find("Bundle/Yacht"), nullptr);
    EXPECT_EQ(sprites.Find("Bundle/Yacht")->Glyph, "Y");
    EXPECT_EQ(sprites.Find("star")->Glyph, "*") << "the table's own row stays";
    EXPECT_EQ(sprites.Count(), 1u);

    ASSERT_TRUE(sprites.SetAdded("Name,Glyph\nBundle/Boat,B\n"));
    EXPECT_EQ(sprites.Find("Bundle/Yacht"), nullptr) << "a new set replaces the old one";
    EXPECT_EQ(sprites.Find("Bundle/Boat")->Glyph, "B");
    sprites.LoadFromText("Name,Glyph\nmoon,)\n");
    EXPECT_NE(sprites.Find("Bundle/Boat"), nullptr) << "reloading the table keeps what was learnt";

    EXPECT_FALSE(sprites.SetAdded("Glyph\nB\n"));
    // A text without a Name column is refused only after the old added rows were cleared, so the
    // boat is gone.
    EXPECT_EQ(sprites.Find("Bundle/Boat"), nullptr);
    // Adds the boat again so that the empty text below has a row to remove.
    ASSERT_TRUE(sprites.SetAdded("Name,Glyph\nBundle/Boat,B\n"));
    ASSERT_TRUE(sprites.SetAdded(""));
    EXPECT_EQ(sprites.Find("Bundle/Boat"), nullptr);
    EXPECT_EQ(&sprites.Get("Bundle/Boat"), &sprites.Fallback());
}

// The copy has the two table rows and not the added one, while the source registry is left as it
// was.
TEST_F(SpritesTest, TableOnlyLeavesTheAddedRowsOut) {
    Sprites sprites;
    sprites.LoadFromText("Name,Glyph,Shape\nstar,*,\npanel,,rounded\n");
    ASSERT_TRUE(sprites.SetAdded("Name,Glyph\nBundle/Yacht,Y\n"));
    const Sprites table = sprites.TableOnly();
    EXPECT_EQ(table.Count(), 2u);
    ASSERT_NE(table.Find("star"), nullptr);
    EXPECT_EQ(table.Find("star")->Glyph, "*");
    EXPECT_EQ(table.Find("panel")->Shape, "rounded");
    EXPECT_EQ(table.Find("Bundle/Yacht"), nullptr);
    EXPECT_NE(sprites.Find("Bundle/Yacht"), nullptr) << "the registry itself keeps them";
}

// The first source is empty, so loading fails until an override that has the table is put in front
// of it.
TEST_F(SpritesTest, LoadsFromResourcesWithOverrides) {
    Resources resources(std::make_shared<testing::MemoryTextSource>());
    Sprites sprites;
    EXPECT_FALSE(sprites.Load(resources));

    auto bundle = std::make_shared<testing::MemoryTextSource>();
    bundle->Set("Art/Sprites", "Name,Glyph\nstar,*\n");
    resources.AddOverride(bundle);
    ASSERT_TRUE(sprites.Load(resources));
    EXPECT_EQ(sprites.Find("star")->Glyph, "*");
}

// Loads the real table from the data folder given by the build. A bad or repeated row there fails
// this test, as does the loss of one of the names listed below.
TEST_F(SpritesTest, BuiltInPaletteLoadsWithoutWarnings) {
    Resources resources(std::filesystem::path(LIFESIM_DATA_DIR));
    Sprites sprites;
    ASSERT_TRUE(sprites.Load(resources));

    for (const char* name :
         {"panel", "button", "button_pressed", "bar_background", "bar_fill", "coin", "star", "heart"}) {
        EXPECT_NE(sprites.Find(name), nullptr) << name;
    }
    EXPECT_EQ(sprites.Find("heart")->Glyph, "\xE2\x9D\xA4\xEF\xB8\x8F");
    EXPECT_TRUE(m_Warnings.empty());
}

}  // namespace
}  // namespace engine
