#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/jobs/JobItemModificator.h"

namespace CoreItems {

// The edits of one modifier table by job name. A name given twice keeps its later row.
class JobItemsModifiersTable {
public:
    explicit JobItemsModifiersTable(const std::vector<JobItemModificator>& modificators);

    bool Empty() const { return m_Modificators.empty(); }
    // `jobs` itself when the table is empty; otherwise a new list in the same order in which every
    // job the table names is replaced by its edited copy.
    JobItems Modify(const JobItems& jobs) const;

private:
    std::unordered_map<std::string, JobItemModificator> m_Modificators;
};

}  // namespace CoreItems
