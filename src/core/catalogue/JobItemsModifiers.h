#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/catalogue/CatalogueItems.h"
#include "values/CSVTable.h"

namespace CoreItems {

// A job list shared by the job variants. Identity matters: a variant that changes nothing hands
// back the very list it was given.
using JobItems = std::shared_ptr<const std::vector<JobItemPtr>>;

// The edits of one job from a modifier table: fields given replace the job's, requirement entries
// set, add or (with 0) remove the job's entries of that name.
struct JobItemModificator {
    std::string ItemName;
    std::optional<std::uint32_t> Stars;
    std::optional<ProjectUtils::BigNumber> OneTimePayment;
    std::optional<ProjectUtils::BigNumber> IncomePerMonth;
    // Months in the previous job.
    std::optional<std::uint32_t> Experience;
    // In header order.
    std::vector<Requirement> Requirements;

    bool IsValid() const;
    // A new job; name, section, level and order never change.
    JobItemPtr Modify(const JobItem& job) const;
};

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
