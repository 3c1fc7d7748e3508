#include "core/catalogue/ItemsReaders.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/items/ItemsNames.h"
#include "values/Assert.h"
#include "values/CSVHelper.h"

namespace CoreItems {

using ProjectUtils::BigNumber;
using ProjectUtils::CSVHelper;
using ProjectUtils::CSVTable;

const std::vector<std::string_view>& Keys::All() {
    static const std::vector<std::string_view> all{
        Name,        Section,    Category, Level,      Duration,   CostPerMonth, Cost,
        Requirement, Investment, Income,   Experience, Collection, Stars};
    return all;
}

bool Keys::IsKnown(std::string_view caption) {
    const auto& all = All();
    return std::find(all.begin(), all.end(), caption) != all.end();
}

std::vector<std::string> Keys::GetUnknownKeys(const CSVTable::Header& header) {
    std::vector<std::string> result;
    for (const std::string& caption : header) {
        if (!caption.empty() && !IsKnown(caption)) {
            result.push_back(caption);
        }
    }
    return result;
}

namespace {

std::uint32_t ReadOptional(const CSVTable::Row& row, std::string_view caption) {
    std::uint32_t value = 0;
    return CSVHelper::Read(row, caption, value) ? value : 0;
}

template <typename TItem>
std::vector<TItem> ReadAll(const auto& reader) {
    std::vector<TItem> list;
    reader.Read(list);
    return list;
}

}  // namespace

InventoryItemsReader::InventoryItemsReader(std::shared_ptr<const CSVTable> table)
    : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
    if (m_Table) {
        m_RequirementColumns = Keys::GetUnknownKeys(m_Table->GetHeader());
    }
}

std::vector<InventoryItemPtr> InventoryItemsReader::Read() const {
    return ReadAll<InventoryItemPtr>(*this);
}

bool InventoryItemsReader::Read(std::vector<InventoryItemPtr>& list) const {
    if (!m_Table) {
        return false;
    }
    bool allRead = true;
    std::string previousSection;
    std::string previousCategory;
    for (const CSVTable::Row& row : *m_Table) {
        InventoryItem item;
        std::uint32_t costPerMonth = 0;
        if (!CSVHelper::Read(row, Keys::Name, item.Name) ||
            !CSVHelper::Read(row, Keys::Section, item.Section, previousSection) ||
            !CSVHelper::Read(row, Keys::Category, item.Category, previousCategory) ||
            !CSVHelper::Read(row, Keys::Level, item.Level) ||
            !CSVHelper::Read(row, Keys::CostPerMonth, costPerMonth)) {
            allRead = false;
            continue;
        }
        item.PaymentPerMonth = BigNumber(costPerMonth);
        item.OneTimePayment = BigNumber(ReadOptional(row, Keys::Cost));

        std::vector<Requirement> entries;
        // An ordinary item asks for the previous level of its own category.
        if (item.Level >= 2 && item.Section != ItemsDefinition::ItemsSections::Premium) {
            entries.push_back(Requirement{item.Category, item.Level - 1});
        }
        for (const std::string& column : m_RequirementColumns) {
            std::uint32_t value = 0;
            if (CSVHelper::Read(row, column, value) && value != 0) {
                entries.push_back(Requirement{column, value});
            }
        }
        std::string requirement;
        if (CSVHelper::Read(row, Keys::Requirement, requirement)) {
            entries.push_back(Requirement{requirement, 1});
        }
        item.Requirements = RequirementsSet(std::move(entries));

        previousSection = item.Section;
        previousCategory = item.Category;
        list.push_back(std::make_shared<const InventoryItem>(std::move(item)));
    }
    return allRead;
}

EducationItemsReader::EducationItemsReader(std::shared_ptr<const CSVTable> table)
    : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
}

std::vector<EducationItemPtr> EducationItemsReader::Read() const {
    return ReadAll<EducationItemPtr>(*this);
}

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
        if (CSVHelper::Read(row, Keys::Requirement, requirement)) {
            item.Requirements = RequirementsSet(std::move(requirement), 0);
        }
        previousSection = item.Section;
        list.push_back(std::make_shared<const EducationItem>(std::move(item)));
    }
    return allRead;
}

JobItemsReader::JobItemsReader(std::shared_ptr<const CSVTable> table) : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
}

std::vector<JobItemPtr> JobItemsReader::Read() const {
    return ReadAll<JobItemPtr>(*this);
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
        item.Stars = ReadOptional(row, Keys::Stars);
        item.OneTimePayment = BigNumber(ReadOptional(row, Keys::Investment));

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
