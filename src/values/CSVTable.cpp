/*
 * Splits delimited text into a header and rows, parsing rows only as a walk reaches them. The
 * constructor cuts the first line into captions and remembers where the rows begin; an iterator
 * then keeps its own position and asks the table for one row at a time. Cells are stored as
 * offsets into the shared text, or into a buffer of the row's own when doubled quotes had to be
 * collapsed, so copying a row keeps its cells valid.
 */
#include "values/CSVTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"

namespace ProjectUtils {

namespace {

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

const std::string& CSVTable::Header::GetCaption(int column) const {
    if (column < 0 || column >= ColumnsCount()) {
        return EmptyText();
    }
    return m_Captions[static_cast<std::size_t>(column)];
}

int CSVTable::Header::GetColumn(std::string_view caption) const {
    const auto it = m_Columns.find(caption);
    return it == m_Columns.end() ? -1 : it->second;
}

std::string_view CSVTable::Row::GetValue(std::string_view caption) const {
    // A default-constructed row has no header and reads as empty.
    return GetValue(m_Header ? m_Header->GetColumn(caption) : -1);
}

std::string_view CSVTable::Row::GetValue(int column) const {
    if (column < 0 || column >= static_cast<int>(m_Cells.size())) {
        return {};
    }
    const Cell& cell = m_Cells[static_cast<std::size_t>(column)];
    // Cells keep offsets, not views, because each copy of the row has its own m_Rebuilt; the view
    // is formed here from this row's buffer.
    const std::string& source = cell.Rebuilt ? m_Rebuilt : *m_Text;
    return std::string_view(source).substr(cell.Offset, cell.Length);
}

CSVTable::Row::Iterator::value_type CSVTable::Row::Iterator::operator*() const {
    return {m_Row->m_Header->GetCaption(m_Column), m_Row->GetValue(m_Column)};
}

CSVTable::CSVTable(std::string text, char delimiter)
    : m_Text(std::make_shared<const std::string>(std::move(text))),
      m_Delimiter(delimiter),
      m_Header(std::make_shared<Header>()) {
    const std::string& source = *m_Text;
    std::size_t lineEnd = 0;
    while (lineEnd < source.size() && source[lineEnd] != '\n' && source[lineEnd] != '\r') {
        ++lineEnd;
    }
    // Captions are taken as written: no trimming, no quotes.
    std::size_t start = 0;
    // The body runs at least once, so empty text still gives one empty caption, and a trailing
    // delimiter gives an empty last one.
    while (true) {
        std::size_t stop = start;
        while (stop < lineEnd && source[stop] != m_Delimiter) {
            ++stop;
        }
        const int column = static_cast<int>(m_Header->m_Captions.size());
        m_Header->m_Captions.emplace_back(source, start, stop - start);
        m_Header->m_Columns.insert_or_assign(m_Header->m_Captions.back(), column);
        if (stop >= lineEnd) {
            break;
        }
        start = stop + 1;
    }
    m_RowsStart = SkipLineEnd(lineEnd);
}

// Takes at most one line end, with CR LF counting as one, so a blank line that follows is still
// seen as a row.
std::size_t CSVTable::SkipLineEnd(std::size_t position) const {
    const std::string& source = *m_Text;
    if (position < source.size() && source[position] == '\r') {
        ++position;
        if (position < source.size() && source[position] == '\n') {
            ++position;
        }
    } else if (position < source.size() && source[position] == '\n') {
        ++position;
    }
    return position;
}

bool CSVTable::ReadRow(std::size_t& position, Row& row) const {
    // A loop, not a recursion: a downloaded table may hold any number of wide rows in a row.
    RowRead read = RowRead::Wide;
    while (read == RowRead::Wide) {
        read = ReadOneRow(position, row);
    }
    return read == RowRead::Row;
}

CSVTable::RowRead CSVTable::ReadOneRow(std::size_t& position, Row& row) const {
    const std::string& source = *m_Text;
    // Reached after a final line end, which therefore adds no empty row.
    if (position >= source.size()) {
        return RowRead::End;
    }
    row.m_Text = m_Text;
    row.m_Header = m_Header;
    row.m_Cells.clear();
    row.m_Rebuilt.clear();
    std::size_t at = position;
    const std::size_t columns = m_Header->m_Captions.size();
    for (std::size_t column = 0; column < columns; ++column) {
        Row::Cell cell;
        if (at < source.size() && source[at] == '"') {
            // Quoted: up to the first quote that is not doubled.
            const std::size_t open = at + 1;
            std::size_t close = open;
            bool doubled = false;
            while (true) {
                // With the text """" and position 0, open is 1; the quote at 1 is followed by
                // another, so the search resumes at 3, where the closing quote is found. The
                // content is offsets 1 to 2, one doubled quote.
                close = source.find('"', close);
                if (close == std::string::npos) {
                    return RowRead::End;  // unclosed quote
                }
                if (close + 1 < source.size() && source[close + 1] == '"') {
                    doubled = true;
                    close += 2;
                    continue;
                }
                break;
            }
            if (doubled) {
                cell.Rebuilt = true;
                cell.Offset = row.m_Rebuilt.size();
                // Each quote met here starts a pair, since the search above stopped only at a
                // quote with no partner.
                for (std::size_t i = open; i < close; ++i) {
                    row.m_Rebuilt.push_back(source[i]);
                    if (source[i] == '"') {
                        ++i;  // the second quote of the pair
                    }
                }
                cell.Length = row.m_Rebuilt.size() - cell.Offset;
            } else {
                cell.Offset = open;
                cell.Length = close - open;
            }
            at = close + 1;
        } else {
            std::size_t stop = at;
            while (stop < source.size() && !IsColumnEnd(source[stop])) {
                ++stop;
            }
            cell.Offset = at;
            cell.Length = stop - at;
            at = stop;
        }
        row.m_Cells.push_back(cell);
        const bool last = column + 1 == columns;
        if (!last) {
            if (at >= source.size() || source[at] != m_Delimiter) {
                return RowRead::End;  // too few cells, or text after a closing quote
            }
            ++at;
        } else if (at < source.size() && source[at] == m_Delimiter) {
            return SkipWideRow(position, at);
        } else if (at < source.size() && source[at] != '\n' && source[at] != '\r') {
            return RowRead::End;  // text after a closing quote
        }
    }
    // Reached only for a complete row; a malformed one returns earlier and leaves position where
    // it was.
    position = SkipLineEnd(at);
    return RowRead::Row;
}

CSVTable::RowRead CSVTable::SkipWideRow(std::size_t& position, std::size_t at) const {
    // The rest of the row, quoted cells and all, up to its line end; an unclosed quote ends the
    // table as anywhere else.
    const std::string& source = *m_Text;
    // Quoted stretches are jumped over because delimiters and line ends inside them do not end the
    // row. A doubled quote needs no special case: it closes one stretch and opens the next at
    // once.
    while (at < source.size() && source[at] != '\n' && source[at] != '\r') {
        if (source[at] == '"') {
            const std::size_t close = source.find('"', at + 1);
            if (close == std::string::npos) {
                return RowRead::End;
            }
            at = close + 1;
        } else {
            ++at;
        }
    }
    engine::Log::Warning(
        fmt::format("A table row has more cells than the header's {} columns and is left out: {}",
                    m_Header->m_Captions.size(),
                    std::string_view(source).substr(position, std::min<std::size_t>(at - position, 80))));
    // Moved after the log line, which still needs the row's start.
    position = SkipLineEnd(at);
    return RowRead::Wide;
}

CSVTable::Iterator CSVTable::begin() const {
    Iterator it;
    // A plain pointer: the table must stay alive and in place while the iterator is advanced,
    // though rows copied from it do not need it.
    it.m_Table = this;
    it.m_Position = m_RowsStart;
    // The first row is read here, so a table without a usable row compares equal to end() at once.
    it.m_Done = !ReadRow(it.m_Position, it.m_Row);
    return it;
}

CSVTable::Iterator& CSVTable::Iterator::operator++() {
    if (!m_Done) {
        m_Done = !m_Table->ReadRow(m_Position, m_Row);
    }
    return *this;
}

}  // namespace ProjectUtils
