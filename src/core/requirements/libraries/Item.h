#pragma once

#include <string>
#include <vector>

#include "core/catalogue/RequirementsSet.h"
#include "core/catalogue/settings/Requirement.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// A catalogue item as the requirements see it.
struct Item {
    std::string Name;
    std::string Category;
    ProjectUtils::BigNumber OneTimePayment;
    ProjectUtils::BigNumber PaymentPerMonth;
    std::vector<GameItemsSettings::Requirement> Requirements;

    // Needs a name and a category; the record's entries in their order.
    static Item Make(std::string name, std::string category, ProjectUtils::BigNumber oneTimePayment,
                     ProjectUtils::BigNumber paymentPerMonth, const CoreItems::RequirementsSet& requirements);
};

}  // namespace ItemsRequirements
