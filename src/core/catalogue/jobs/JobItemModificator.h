#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/Requirement.h"
#include "values/BigNumber.h"

namespace CoreItems {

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

}  // namespace CoreItems
