#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "values/CSVTable.h"

namespace CoreItems {

// Jobs in row order, which is the career order.
class JobItemsReader {
public:
    explicit JobItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table);
    std::vector<JobItemPtr> Read() const;
    bool Read(std::vector<JobItemPtr>& list) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
};

}  // namespace CoreItems
