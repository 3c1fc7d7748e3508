#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ProjectUtils {

// A delimited text with a header row, read lazily: each walk parses the rows from the first one as
// it reaches them. Quoted cells may hold delimiters, line breaks and doubled quotes. A row with more
// cells than the header is left out with a log line; any other malformed row ends the table silently
// (with every row after it); nothing here throws on bad text.
class CSVTable {
public:
    class Header {
    public:
        int ColumnsCount() const { return static_cast<int>(m_Captions.size()); }
        // The empty text for a column out of range.
        const std::string& GetCaption(int column) const;
        // -1 when no column has the caption; with repeated captions, the later column.
        int GetColumn(std::string_view caption) const;

        auto begin() const { return m_Captions.begin(); }
        auto end() const { return m_Captions.end(); }

    private:
        friend class CSVTable;
        struct CaptionHash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const {
                return std::hash<std::string_view>{}(text);
            }
        };

        std::vector<std::string> m_Captions;
        std::unordered_map<std::string, int, CaptionHash, std::equal_to<>> m_Columns;
    };

    // One text per column. The texts returned are valid while the row (or a copy of it) lives.
    class Row {
    public:
        // The empty text for a caption the header lacks.
        std::string_view GetValue(std::string_view caption) const;
        std::string_view GetValue(int column) const;
        const Header& GetHeader() const { return *m_Header; }

        // (caption, value) pairs in column order.
        class Iterator {
        public:
            using value_type = std::pair<std::string_view, std::string_view>;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            value_type operator*() const;
            Iterator& operator++() {
                ++m_Column;
                return *this;
            }
            Iterator operator++(int) {
                Iterator old = *this;
                ++m_Column;
                return old;
            }
            bool operator==(const Iterator& other) const { return m_Column == other.m_Column; }

        private:
            friend class Row;
            Iterator(const Row* row, int column) : m_Row(row), m_Column(column) {}
            const Row* m_Row = nullptr;
            int m_Column = 0;
        };
        Iterator begin() const { return Iterator(this, 0); }
        Iterator end() const { return Iterator(this, static_cast<int>(m_Cells.size())); }

    private:
        friend class CSVTable;
        struct Cell {
            std::size_t Offset = 0;
            std::size_t Length = 0;
            bool Rebuilt = false;  // a quoted cell with doubled quotes lives in m_Rebuilt
        };

        std::shared_ptr<const std::string> m_Text;
        std::shared_ptr<const Header> m_Header;
        std::vector<Cell> m_Cells;
        std::string m_Rebuilt;
    };

    class Iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const Row& operator*() const { return m_Row; }
        const Row* operator->() const { return &m_Row; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_Done; }

    private:
        friend class CSVTable;
        const CSVTable* m_Table = nullptr;
        std::size_t m_Position = 0;
        bool m_Done = true;
        Row m_Row;
    };

    CSVTable(std::string text, char delimiter);

    const Header& GetHeader() const { return *m_Header; }
    char Delimiter() const { return m_Delimiter; }

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    bool IsColumnEnd(char c) const { return c == m_Delimiter || c == '\n' || c == '\r'; }
    // Parses the row at `position` into `row`; false at the end of the text or on a malformed row.
    bool ReadRow(std::size_t& position, Row& row) const;
    std::size_t SkipLineEnd(std::size_t position) const;
    enum class RowRead { Row, Wide, End };
    RowRead ReadOneRow(std::size_t& position, Row& row) const;
    // Leaves out the row at `position`, whose cells run on past the header's at `at`.
    RowRead SkipWideRow(std::size_t& position, std::size_t at) const;

    std::shared_ptr<const std::string> m_Text;
    char m_Delimiter;
    std::shared_ptr<Header> m_Header;
    std::size_t m_RowsStart = 0;
};

}  // namespace ProjectUtils
