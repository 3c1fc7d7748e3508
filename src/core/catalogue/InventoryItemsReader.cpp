#include "core/catalogue/InventoryItemsReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/Keys.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"
#include "core/items/ItemsSections.h"
#include "values/Assert.h"
#include "values/CSVHelper.h"
#include "values/CSVTable.h"

namespace CoreItems {

using ProjectUtils::BigNumber;
using ProjectUtils::CSVHelper;
using ProjectUtils::CSVTable;

InventoryItemsReader::InventoryItemsReader(std::shared_ptr<const CSVTable> table)
    : m_Table(std::move(table)) {
    DebugUtils::Assert::IsNotNull(m_Table.get());
    if (m_Table) {
        m_RequirementColumns = Keys::GetUnknownKeys(m_Table->GetHeader());
    }
}

std::vector<InventoryItemPtr> InventoryItemsReader::Read() const {
    std::vector<InventoryItemPtr> list;
    Read(list);
    return list;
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
        item.OneTimePayment = BigNumber(Keys::ReadOptional(row, Keys::Cost));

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

}  // namespace CoreItems
