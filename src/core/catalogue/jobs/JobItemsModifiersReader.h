#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/jobs/JobItemModificator.h"
#include "values/CSVTable.h"

namespace CoreItems {

// Reads a modifier table: "Name" names the job, "Stars", "Investment", "Income" and "Experience"
// change those fields when their cell is a number, and every column the catalogue readers do not
// know is a requirement (an empty cell reads as 0, which removes the requirement).
class JobItemsModifiersReader {
public:
    explicit JobItemsModifiersReader(std::shared_ptr<const ProjectUtils::CSVTable> table);

    // The valid rows, in row order.
    std::vector<JobItemModificator> Read() const;
    // Appends the valid rows; false when a row had no name or nothing to change.
    bool Read(std::vector<JobItemModificator>& list) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
    std::vector<std::string> m_RequirementColumns;
};

}  // namespace CoreItems
