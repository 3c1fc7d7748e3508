#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"
#include "values/BigNumber.h"

namespace CoreItems {

// A job record as the balance table gives it; immutable and shared.
struct JobItem {
    std::string Name;
    std::uint32_t Level = 0;
    std::string Section;
    // The fee paid to take the job.
    ProjectUtils::BigNumber OneTimePayment;
    ProjectUtils::BigNumber IncomePerMonth;
    // The previous job and the months in it this job asks; empty name and 0 for the first job.
    Requirement Experience;
    // Holds the experience entry too when its months are not 0.
    RequirementsSet Requirements;
    // Non-zero: the job grants a star.
    std::uint32_t Stars = 0;
};

using JobItemPtr = std::shared_ptr<const JobItem>;

// A job list shared by the job variants. Identity matters: a variant that changes nothing hands
// back the very list it was given.
using JobItems = std::shared_ptr<const std::vector<JobItemPtr>>;

}  // namespace CoreItems
