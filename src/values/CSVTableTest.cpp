/*
 * Checks the table reader through its public interface: how rows and quoted cells are split, which
 * malformed rows are dropped or end the walk, how captions are looked up, and how long rows stay
 * valid. Parsing cases flatten a whole table into vectors of strings and compare them with the
 * expected rows, so a missing or extra row fails as clearly as a wrong cell.
 */
#include "values/CSVTable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace ProjectUtils {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row as its cells in column order.
Rows ReadAll(const CSVTable& table) {
    // Cells are copied into strings because the loop reuses one row, whose views change at the
    // next step.
    Rows rows;
    for (const CSVTable::Row& row : table) {
        std::vector<std::string> cells;
        for (const auto& [caption, value] : row) {
            cells.emplace_back(value);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<std::string> Captions(const CSVTable& table) {
    return std::vector<std::string>(table.GetHeader().begin(), table.GetHeader().end());
}

TEST(CSVTableTest, QuotedCellsKeepDelimitersAndDoubledQuotes) {
    // In """hi""" the outer quotes delimit the cell and each inner pair stands for one quote, so
    // the value is "hi" with its quotes.
    const CSVTable table("Name,Cost,Level\r\nJob1,\"1,500\",1\nJob2,\"\"\"hi\"\"\",2", ',');
    EXPECT_EQ(Captions(table), (std::vector<std::string>{"Name", "Cost", "Level"}));
    EXPECT_EQ(ReadAll(table), (Rows{{"Job1", "1,500", "1"}, {"Job2", "\"hi\"", "2"}}));
}

TEST(CSVTableTest, ReadsRows) {
    struct Case {
        const char* name;
        std::string text;
        Rows expected;
    };
    // Where a bad row ends the table, a further line follows it in the text to prove that reading
    // really stops. A blank line is one empty cell: a full row under one column, but too few cells
    // under three.
    const std::vector<Case> cases{
        {"final line end adds no row", "A,B\n1,2\n", {{"1", "2"}}},
        {"CR line ends", "A,B\r1,2\r3,4", {{"1", "2"}, {"3", "4"}}},
        {"CR LF line ends", "A,B\r\n1,2\r\n3,4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"empty cells", "A,B,C\n,,\n1,,3", {{"", "", ""}, {"1", "", "3"}}},
        {"line breaks inside quotes", "A,B\n\"x\ny\",\"a\r\nb\"\n", {{"x\ny", "a\r\nb"}}},
        {"empty quoted cell", "A,B\n\"\",2", {{"", "2"}}},
        {"quote inside an unquoted cell", "A,B\nsay \"hi\",2", {{"say \"hi\"", "2"}}},
        {"header only", "A,B", {}},
        {"header and line end only", "A,B\r\n", {}},
        {"empty text", "", {}},
        {"a blank line is a row of one column", "A\n\nx\n", {{""}, {"x"}}},
        {"a row of too many cells is left out", "A,B\n1,2\n1,2,3\n5,6", {{"1", "2"}, {"5", "6"}}},
        {"quoted extra cells are left out with their row",
         "A,B\n1,2\n1,2,\"x\ny,z\"\n5,6",
         {{"1", "2"}, {"5", "6"}}},
        {"wide rows in a row", "A\n1,2\n3,4\n5", {{"5"}}},
        {"a wide last row", "A,B\n1,2\n3,4,5", {{"1", "2"}}},
        {"an unclosed quote in the extra cells ends the table", "A,B\n1,2,\"x\n5,6", {}},
        {"too few cells end the table", "A,B,C\n1,2,3\n1,2\n5,6,7", {{"1", "2", "3"}}},
        {"a blank line ends a wider table", "A,B,C\n1,2,3\n\n4,5,6", {{"1", "2", "3"}}},
        {"unclosed quote ends the table", "A,B\n1,2\n\"open,2\n3,4", {{"1", "2"}}},
        {"text after a closing quote ends the table", "A,B\n1,2\n\"x\"y,2\n3,4", {{"1", "2"}}},
        {"text after a closing quote in the last cell", "A,B\n1,\"x\"y\n3,4", {}},
        {"a quote closing at the very end", "A\n\"\"\"\"", {{"\""}}},
        {"malformed first row", "A,B\n1\n1,2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(CSVTable(c.text, ',')), c.expected);
    }
}

TEST(CSVTableTest, AWideRowIsLeftOutWithALogLineAndAnyNumberOfThemReads) {
    std::vector<std::string> warnings;
    const auto listener = engine::Log::AddListener([&](engine::LogType type, std::string_view message) {
        if (type == engine::LogType::Warning) {
            warnings.emplace_back(message);
        }
    });
    // Keeps the 100000 expected warnings off the console; the listener collects them instead.
    engine::Log::SetConsoleEnabled(false);
    std::string text = "A,B\n";
    // So many wide rows one after another could exhaust the stack if each were skipped by a nested
    // call.
    for (int i = 0; i < 100000; ++i) {
        text += "1,2,3\n";
    }
    text += "5,6\n";
    const Rows rows = ReadAll(CSVTable(text, ','));
    engine::Log::SetConsoleEnabled(true);
    // The listener holds a reference to warnings, so it must go before that vector does.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(rows, (Rows{{"5", "6"}}));
    ASSERT_EQ(warnings.size(), 100000u);
    EXPECT_NE(warnings.front().find("1,2,3"), std::string::npos) << warnings.front();
}

TEST(CSVTableTest, HeaderCaptionsAreTakenAsWritten) {
    // Header quotes are ordinary characters, so a quoted caption has to be looked up with its
    // quotes.
    const CSVTable table(" Name ,\"Cost\",,Cost\n1,2,3,4", ',');
    const auto& header = table.GetHeader();
    EXPECT_EQ(header.ColumnsCount(), 4);
    EXPECT_EQ(Captions(table), (std::vector<std::string>{" Name ", "\"Cost\"", "", "Cost"}));
    EXPECT_EQ(header.GetColumn(" Name "), 0);
    EXPECT_EQ(header.GetColumn("Name"), -1);
    EXPECT_EQ(header.GetColumn("\"Cost\""), 1);
    EXPECT_EQ(header.GetCaption(7), "");
    EXPECT_EQ(header.GetCaption(-1), "");
}

TEST(CSVTableTest, EmptyTextHasOneEmptyCaption) {
    const CSVTable table("", ',');
    EXPECT_EQ(Captions(table), (std::vector<std::string>{""}));
    EXPECT_EQ(table.begin(), table.end());
}

TEST(CSVTableTest, RepeatedCaptionReadsTheLaterColumn) {
    const CSVTable table("Cost,Name,Cost\n1,a,2", ',');
    EXPECT_EQ(table.GetHeader().GetColumn("Cost"), 2);
    // Copies the row, as the iterator that holds it is a temporary gone at the end of the
    // statement.
    const auto row = *table.begin();
    EXPECT_EQ(row.GetValue("Cost"), "2");
    EXPECT_EQ(row.GetValue("Name"), "a");
}

TEST(CSVTableTest, UnknownCaptionGivesEmptyText) {
    const CSVTable table("A,B\n1,2", ',');
    const auto row = *table.begin();
    EXPECT_EQ(row.GetValue("C"), "");
    EXPECT_EQ(row.GetValue(5), "");
}

TEST(CSVTableTest, OtherDelimiter) {
    const CSVTable table("A;B\n1,5;\"x;y\"", ';');
    EXPECT_EQ(ReadAll(table), (Rows{{"1,5", "x;y"}}));
}

TEST(CSVTableTest, EveryWalkStartsFromTheFirstRow) {
    const CSVTable table("A\n1\n2", ',');
    EXPECT_EQ(ReadAll(table), (Rows{{"1"}, {"2"}}));
    // The second walk gives the same rows because the position lives in the iterator, not in the
    // table.
    EXPECT_EQ(ReadAll(table), (Rows{{"1"}, {"2"}}));
}

TEST(CSVTableTest, RowsOutliveTheTableAndSurviveCopies) {
    std::vector<CSVTable::Row> kept;
    {
        // Column A needs its doubled quotes collapsed and so reads from the row's own buffer;
        // column B reads from the shared text. Both kinds must survive the copy.
        const CSVTable table("A,B\n\"q\"\"1\",x\n\"q\"\"2\",y", ',');
        for (const auto& row : table) {
            kept.push_back(row);
        }
    }
    std::vector<CSVTable::Row> copies = kept;  // copies must not point into the originals
    // Destroys the originals, so a view into them would now dangle.
    kept.clear();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].GetValue("A"), "q\"1");
    EXPECT_EQ(copies[0].GetValue("B"), "x");
    EXPECT_EQ(copies[1].GetValue("A"), "q\"2");
    EXPECT_EQ(copies[1].GetHeader().GetColumn("B"), 1);
}

TEST(CSVTableTest, WorksWithRangeAlgorithms) {
    const CSVTable table("A\n1\n2\n3", ',');
    static_assert(std::input_iterator<CSVTable::Iterator>);
    static_assert(std::ranges::input_range<const CSVTable>);
    // The sentinel has no size, so the count comes from walking all three rows.
    EXPECT_EQ(std::ranges::distance(table), 3);
}

}  // namespace
}  // namespace ProjectUtils
