/*
 * Turns the rows of the education table into shared, immutable course records. The overload
 * without arguments calls the one that fills a list and drops its success flag. A row that lacks a
 * needed value is skipped and reading goes on, so one bad row costs one course.
 */
#include "core/catalogue/EducationItemsReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/Keys.h"
#include "core/catalogue/RequirementsSet.h"
#include "values/Assert.h"
#include "values/CSVHelper.h"
#include "values/CSVTable.h"

namespace CoreItems {

using ProjectUtils::BigNumber;
using ProjectUtils::CSVHelper;
using ProjectUtils::CSVTable;

EducationItemsReader::EducationItemsReader(std::shared_ptr<const CSVTable> table)
    : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
}

std::vector<EducationItemPtr> EducationItemsReader::Read() const {
    std::vector<EducationItemPtr> list;
    Read(list);
    return list;
}

// Appends to the list without clearing it. False can come with a partly filled list, since the
// good rows are kept.
bool EducationItemsReader::Read(std::vector<EducationItemPtr>& list) const {
    if (!m_Table) {
        return false;
    }
    bool allRead = true;
    std::string previousSection;
    for (const CSVTable::Row& row : *m_Table) {
        EducationItem item;
        std::uint32_t costPerMonth = 0;
        if (!CSVHelper::Read(row, Keys::Name, item.Name) ||
            !CSVHelper::Read(row, Keys::Section, item.Section, previousSection) ||
            !CSVHelper::Read(row, Keys::Level, item.Level) ||
            !CSVHelper::Read(row, Keys::Duration, item.Duration) ||
            !CSVHelper::Read(row, Keys::CostPerMonth, costPerMonth)) {
            allRead = false;
            continue;
        }
        item.PaymentPerMonth = BigNumber(costPerMonth);
        std::string requirement;
        // The requirement is optional: when it cannot be read, the course keeps an empty set and
        // still counts as read.
        if (CSVHelper::Read(row, Keys::Requirement, requirement)) {
            item.Requirements = RequirementsSet(std::move(requirement), 0);
        }
        // Only accepted rows get here, so a skipped row never passes its section on as the next
        // row's fallback.
        previousSection = item.Section;
        list.push_back(std::make_shared<const EducationItem>(std::move(item)));
    }
    return allRead;
}

}  // namespace CoreItems
