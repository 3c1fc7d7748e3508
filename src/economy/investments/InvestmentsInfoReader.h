#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/investments/InvestmentInfo.h"
#include "values/CSVTable.h"

namespace InvestmentsSystem {

// Reads the table "Investments". Empty "Category", "Type" and "Periods" take the last good row's;
// a row that fails is left out and changes nothing that later rows inherit.
class InvestmentsInfoReader {
public:
    explicit InvestmentsInfoReader(std::shared_ptr<const ProjectUtils::CSVTable> table)
        : m_Table(std::move(table)) {}

    // True only when every row was read.
    bool Read(std::vector<InvestmentInfoPtr>& list);

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
};

}  // namespace InvestmentsSystem
