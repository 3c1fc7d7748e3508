/*
 * Turns the rows of a modifier CSV into edits, one per usable row. The constructor works out once
 * which header columns are requirements, and reading then visits those columns for each row. A row
 * that cannot be used is skipped and reported through the result, without stopping the rows after
 * it.
 */
#include "core/catalogue/jobs/JobItemsModifiersReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/Keys.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/jobs/JobItemModificator.h"
#include "values/Assert.h"
#include "values/BigNumber.h"
#include "values/CSVHelper.h"
#include "values/CSVTable.h"

namespace CoreItems {

using ProjectUtils::BigNumber;
using ProjectUtils::CSVHelper;
using ProjectUtils::CSVTable;

namespace {

// Keeps "no number" apart from 0: an empty or unreadable cell gives nullopt and leaves the job's
// field alone, while 0 replaces it.
std::optional<std::uint32_t> ReadNumber(const CSVTable::Row& row, std::string_view caption) {
    std::uint32_t value = 0;
    return CSVHelper::Read(row, caption, value) ? std::optional(value) : std::nullopt;
}

// Read through a 32-bit unsigned number, which bounds the amounts a table can give.
std::optional<BigNumber> ReadMoney(const CSVTable::Row& row, std::string_view caption) {
    const std::optional<std::uint32_t> value = ReadNumber(row, caption);
    return value ? std::optional(BigNumber(*value)) : std::nullopt;
}

}  // namespace

JobItemsModifiersReader::JobItemsModifiersReader(std::shared_ptr<const CSVTable> table)
    : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
    if (m_Table) {
        m_RequirementColumns = Keys::GetUnknownKeys(m_Table->GetHeader());
    }
}

std::vector<JobItemModificator> JobItemsModifiersReader::Read() const {
    std::vector<JobItemModificator> list;
    Read(list);
    return list;
}

bool JobItemsModifiersReader::Read(std::vector<JobItemModificator>& list) const {
    if (!m_Table) {
        return false;
    }
    bool allRead = true;
    for (const CSVTable::Row& row : *m_Table) {
        JobItemModificator modificator;
        if (!CSVHelper::Read(row, Keys::Name, modificator.ItemName)) {
            allRead = false;
            continue;
        }
        modificator.Stars = ReadNumber(row, Keys::Stars);
        modificator.OneTimePayment = ReadMoney(row, Keys::Investment);
        modificator.IncomePerMonth = ReadMoney(row, Keys::Income);
        modificator.Experience = ReadNumber(row, Keys::Experience);
        for (const std::string& column : m_RequirementColumns) {
            // Added even for an empty cell, so in a table with a requirement column each named row
            // is valid.
            modificator.Requirements.push_back(Requirement{column, ReadNumber(row, column).value_or(0)});
        }
        if (!modificator.IsValid()) {
            allRead = false;
            continue;
        }
        // Rows are appended to whatever the caller's list already holds, and repeated names are
        // kept.
        list.push_back(std::move(modificator));
    }
    return allRead;
}

}  // namespace CoreItems
