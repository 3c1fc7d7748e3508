#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "values/CSVTable.h"
#include "values/Decimal.h"

namespace ProjectUtils {

// Typed reads of one cell by caption. Each returns whether a usable value was read; numbers are
// read in the invariant culture, never the player's.
class CSVHelper {
public:
    // The cell; true when it is not empty.
    static bool Read(const CSVTable::Row& row, std::string_view caption, std::string& value);
    // The cell, or `previous` when the cell is empty (columns that repeat the row above).
    static bool Read(const CSVTable::Row& row, std::string_view caption, std::string& value,
                     std::string_view previous);
    // False with 0 when the cell is not an unsigned 32-bit integer.
    static bool Read(const CSVTable::Row& row, std::string_view caption, std::uint32_t& value);
    // As above, but an unreadable cell gives `previous` (and true) when there is one.
    static bool Read(const CSVTable::Row& row, std::string_view caption, std::uint32_t& value,
                     std::optional<std::uint32_t> previous);
    static bool Read(const CSVTable::Row& row, std::string_view caption, double& value);
    static bool Read(const CSVTable::Row& row, std::string_view caption, double& value,
                     std::optional<double> previous);
    static bool Read(const CSVTable::Row& row, std::string_view caption, Decimal& value);
    // "True" or "False" in any letter case; false (and false) for anything else.
    static bool Read(const CSVTable::Row& row, std::string_view caption, bool& value);
};

}  // namespace ProjectUtils
