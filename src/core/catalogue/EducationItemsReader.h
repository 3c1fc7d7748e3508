#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/EducationItem.h"
#include "values/CSVTable.h"

namespace CoreItems {

// Reads the education table, as InventoryItemsReader reads its own.
class EducationItemsReader {
public:
    explicit EducationItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table);
    std::vector<EducationItemPtr> Read() const;
    bool Read(std::vector<EducationItemPtr>& list) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
};

}  // namespace CoreItems
