#include "core/catalogue/JobItemsReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/Keys.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"
#include "values/Assert.h"
#include "values/CSVHelper.h"
#include "values/CSVTable.h"

namespace CoreItems {

using ProjectUtils::BigNumber;
using ProjectUtils::CSVHelper;
using ProjectUtils::CSVTable;

JobItemsReader::JobItemsReader(std::shared_ptr<const CSVTable> table) : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
}

std::vector<JobItemPtr> JobItemsReader::Read() const {
    std::vector<JobItemPtr> list;
    Read(list);
    return list;
}

bool JobItemsReader::Read(std::vector<JobItemPtr>& list) const {
    if (!m_Table) {
        return false;
    }
    const std::vector<std::string> columns = Keys::GetUnknownKeys(m_Table->GetHeader());
    std::vector<std::uint32_t> carried(columns.size(), 0);
    std::optional<std::uint32_t> previousLevel;
    std::string previousSection;
    std::string previousName;
    std::uint32_t previousExperience = 0;
    bool first = true;
    bool allRead = true;

    for (const CSVTable::Row& row : *m_Table) {
        JobItem item;
        std::uint32_t income = 0;
        if (!CSVHelper::Read(row, Keys::Name, item.Name) ||
            !CSVHelper::Read(row, Keys::Section, item.Section, previousSection) ||
            !CSVHelper::Read(row, Keys::Level, item.Level, previousLevel) ||
            !CSVHelper::Read(row, Keys::Income, income)) {
            allRead = false;
            continue;
        }
        item.IncomePerMonth = BigNumber(income);
        item.Stars = Keys::ReadOptional(row, Keys::Stars);
        item.OneTimePayment = BigNumber(Keys::ReadOptional(row, Keys::Investment));

        if (!first) {
            std::uint32_t months = 0;
            if (!CSVHelper::Read(row, Keys::Experience, months)) {
                months = previousExperience;
            }
            item.Experience = Requirement{previousName, months};
        }

        std::vector<Requirement> entries;
        std::vector<std::uint32_t> noted(columns.size(), 0);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::uint32_t value = 0;
            if (!CSVHelper::Read(row, columns[i], value)) {
                value = carried[i];
            }
            noted[i] = value;
            if (value != 0) {
                entries.push_back(Requirement{columns[i], value});
            }
        }
        if (item.Experience.Value != 0) {
            entries.push_back(item.Experience);
        }
        std::uint32_t collection = 0;
        if (CSVHelper::Read(row, Keys::Collection, collection) && collection != 0) {
            entries.push_back(Requirement{std::string(Keys::Collection), collection});
        }
        item.Requirements = RequirementsSet(std::move(entries));

        previousLevel = item.Level;
        previousSection = item.Section;
        previousExperience = item.Experience.Value;
        previousName = item.Name;
        carried = std::move(noted);
        first = false;
        list.push_back(std::make_shared<const JobItem>(std::move(item)));
    }
    return allRead;
}

}  // namespace CoreItems
