/*
 * Turns the text of one table cell into a string, number, decimal or bool. The cell comes from the
 * row's lookup by caption, which gives empty text for a missing column, so a missing column and an
 * empty cell are handled alike. The numeric overloads with a fallback try the plain read first.
 */
#include "values/CSVHelper.h"

#include <algorithm>
#include <cctype>

#include "values/InvariantNumber.h"

namespace ProjectUtils {

namespace {

// The size check comes first because std::equal reads b for the whole length of a. The casts are
// needed since std::tolower is undefined for a negative char.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, std::string& value) {
    value = row.GetValue(caption);
    return !value.empty();
}

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, std::string& value,
                     std::string_view previous) {
    const std::string_view cell = row.GetValue(caption);
    value = cell.empty() ? previous : cell;
    return !value.empty();
}

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, std::uint32_t& value) {
    return InvariantNumber::TryParseUInt32(row.GetValue(caption), value);
}

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, std::uint32_t& value,
                     std::optional<std::uint32_t> previous) {
    if (Read(row, caption, value)) {
        return true;
    }
    // The failed read above has already written to value, so the fallback must be stored after it.
    if (previous) {
        value = *previous;
        return true;
    }
    return false;
}

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, double& value) {
    return InvariantNumber::TryParseDouble(row.GetValue(caption), value);
}

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, double& value,
                     std::optional<double> previous) {
    if (Read(row, caption, value)) {
        return true;
    }
    if (previous) {
        value = *previous;
        return true;
    }
    return false;
}

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, Decimal& value) {
    return Decimal::TryParse(row.GetValue(caption), value);
}

bool CSVHelper::Read(const CSVTable::Row& row, std::string_view caption, bool& value) {
    const std::string_view cell = InvariantNumber::Trim(row.GetValue(caption));
    // Set before the comparisons, so unrecognised text leaves false rather than the caller's old
    // value.
    value = false;
    if (EqualsIgnoreCase(cell, "True")) {
        value = true;
        return true;
    }
    return EqualsIgnoreCase(cell, "False");
}

}  // namespace ProjectUtils
