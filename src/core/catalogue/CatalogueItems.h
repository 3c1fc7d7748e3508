#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/catalogue/Requirement.h"
#include "values/BigNumber.h"

namespace CoreItems {

// Catalogue records as the balance tables give them. Immutable; shared by every library and
// live item that uses them.

struct InventoryItem {
    std::string Name;
    std::string Category;
    std::string Section;
    std::uint32_t Level = 0;
    // Paid once when the item is taken.
    ProjectUtils::BigNumber OneTimePayment;
    ProjectUtils::BigNumber PaymentPerMonth;
    RequirementsSet Requirements;
};

struct EducationItem {
    std::string Name;
    std::string Section;
    std::uint32_t Level = 0;
    ProjectUtils::BigNumber PaymentPerMonth;
    // Months of study.
    std::uint32_t Duration = 0;
    RequirementsSet Requirements;
};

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

using InventoryItemPtr = std::shared_ptr<const InventoryItem>;
using EducationItemPtr = std::shared_ptr<const EducationItem>;
using JobItemPtr = std::shared_ptr<const JobItem>;

}  // namespace CoreItems
