#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/catalogue/RequirementsSet.h"
#include "values/BigNumber.h"

namespace CoreItems {

// A course record as the balance table gives it; immutable and shared.
struct EducationItem {
    std::string Name;
    std::string Section;
    std::uint32_t Level = 0;
    ProjectUtils::BigNumber PaymentPerMonth;
    // Months of study.
    std::uint32_t Duration = 0;
    RequirementsSet Requirements;
};

using EducationItemPtr = std::shared_ptr<const EducationItem>;

}  // namespace CoreItems
