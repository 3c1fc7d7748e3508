/*
 * Feeds small tables written in the code to the reader and compares the pairs that come back, in
 * row order. The cases cover the choice of column, quoting and empty cells, where reading stops at
 * a malformed row, and tag replacement. All but the last test pass no tag processor, so their
 * texts come back unchanged.
 */
#include "util/localization/CSVReader.h"
#include "util/localization/StyleRichTextTagProcessor.h"

#include <gtest/gtest.h>

namespace LocalizationUtils {
namespace {

using Pairs = std::vector<CSVReader::Pair>;

struct ColumnCase {
    const char* Header;
    const char* Expected;  // the text of the one row, which names its column
};

// Each row cell holds its column's caption, so the text read tells which column was chosen.
std::string RowFor(const std::string& header) {
    // Copies the header cell by cell after the first comma, so "Key,de,en" gives the row
    // "Key,de,en".
    std::string row = "Key";
    std::size_t start = header.find(',');
    while (start != std::string::npos) {
        std::size_t end = header.find(',', start + 1);
        row += "," + header.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        start = end;
    }
    return row;
}

TEST(CSVReaderTest, ChoosesTheColumnOfTheBestLanguage) {
    // Ranks the captions ru, Default, en, de, then anything else, whatever their order in the
    // table.
    CSVReader reader({"ru", "en", "de"}, nullptr);
    const ColumnCase cases[] = {
        {"Key,en,Default,ru", "ru"},   {"Key,en,Default", "Default"},  {"Key,de,en", "en"},
        {"Key,Notes,de", "de"},        {"Key,Notes,Comment", "Notes"}, {"Key,RU", "RU"},
        {"Key,default,en", "default"}, {"Key,de,ru,Default", "ru"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Header);
        std::string text = std::string(c.Header) + "\n" + RowFor(c.Header) + "\n";
        // The expected text has the header's own spelling, so "RU" and "default" also show that
        // case is ignored.
        EXPECT_EQ(reader.Read(text), (Pairs{{"Key", c.Expected}}));
    }
}

TEST(CSVReaderTest, RegionalCodesMatchOnlyInFull) {
    CSVReader reader({"pt-BR", "en"}, nullptr);
    // "pt" does not stand in for "pt-BR", so the second preference, "en", is taken.
    EXPECT_EQ(reader.Read("Key,pt,en\nA,pt text,en text\n"), (Pairs{{"A", "en text"}}));
    EXPECT_EQ(reader.Read("Key,pt,PT-br\nA,pt text,br text\n"), (Pairs{{"A", "br text"}}));
}

TEST(CSVReaderTest, RowsAsTheTableHasThem) {
    CSVReader reader({"en"}, nullptr);
    const std::string text =
        "Key,en\r\n"
        "Hello,\n"                      // an empty translation stays empty
        ",\n"                           // nothing at all: dropped
        ",Orphan\n"                     // a text without key
        "Quoted,\"a, \"\"b\"\"\nc\"\n"  // the CSV dialect's quoting
        "Last,done";
    EXPECT_EQ(reader.Read(text),
              (Pairs{{"Hello", ""}, {"", "Orphan"}, {"Quoted", "a, \"b\"\nc"}, {"Last", "done"}}));
}

TEST(CSVReaderTest, AMalformedRowEndsTheTable) {
    CSVReader reader({"en"}, nullptr);
    // Row B has two cells where the header has three; C is well formed but comes after it, so it
    // is lost too.
    EXPECT_EQ(reader.Read("Key,en,de\nA,1,2\nB,3\nC,5,6\n"), (Pairs{{"A", "1"}}));
    // The quote before B is never closed.
    EXPECT_EQ(reader.Read("Key,en\nA,1\n\"B,2\nC,3\n"), (Pairs{{"A", "1"}}));
    // A blank line ends the table as well; it is not skipped.
    EXPECT_EQ(reader.Read("Key,en\nA,1\n\nC,3\n"), (Pairs{{"A", "1"}}));
}

TEST(CSVReaderTest, TablesWithoutATextColumnGiveNothing) {
    CSVReader reader({"en"}, nullptr);
    EXPECT_TRUE(reader.Read("").empty());
    // The key column alone leaves no candidate, so the column index is -1 and no row is visited.
    EXPECT_TRUE(reader.Read("Key\nA\nB\n").empty());
}

TEST(CSVReaderTest, StyleTagsOfTheChosenColumnOnly) {
    auto tags = std::make_shared<RichTextTagsProcessor>(
        std::vector<std::shared_ptr<IRichTextTagProcessor>>{StyleRichTextTagProcessor::CreateDefault()});
    CSVReader reader({"en"}, tags);
    // The key cell has the same tags and keeps them.
    EXPECT_EQ(reader.Read("Key,en\n<H>A</H>,<H>x</H>\n"),
              (Pairs{{"<H>A</H>", "<style=\"Highlighted\">x</style>"}}));
}

}  // namespace
}  // namespace LocalizationUtils
