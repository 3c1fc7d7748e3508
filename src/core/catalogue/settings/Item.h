#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/settings/Requirement.h"
#include "values/BigNumber.h"

namespace GameItemsSettings {

// Every item of the three catalogues in one shape: jobs pay their income as PaymentPerMonth and
// take the category "AdditionalJob" in the additional section; courses carry their months.
struct Item {
    std::string Name;
    std::string Category;
    std::uint32_t Level = 0;
    ProjectUtils::BigNumber OneTimePayment;
    ProjectUtils::BigNumber PaymentPerMonth;
    std::uint32_t Duration = 0;
    std::vector<Requirement> Requirements;
    bool IsPremium = false;

    // The value of the first entry with the dependency, 0 when none.
    std::uint32_t GetRequirementValue(std::string_view dependency) const;
};

Item Convert(const CoreItems::InventoryItem& item);
Item Convert(const CoreItems::EducationItem& item);
// The experience entry is already part of the job's requirement set; it is not added again.
Item Convert(const CoreItems::JobItem& item);

}  // namespace GameItemsSettings
