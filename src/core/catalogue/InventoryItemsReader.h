#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "values/CSVTable.h"

namespace CoreItems {

// Reads the inventory table. Read() gives every record in row order; Read(list) appends them and
// tells whether every row produced a record (a download is refused otherwise). A rejected row is
// skipped and changes nothing carried to the next row. Each run starts from a clean carried state.
// The other catalogue readers work the same way.
class InventoryItemsReader {
public:
    explicit InventoryItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table);
    std::vector<InventoryItemPtr> Read() const;
    bool Read(std::vector<InventoryItemPtr>& list) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
    std::vector<std::string> m_RequirementColumns;
};

}  // namespace CoreItems
