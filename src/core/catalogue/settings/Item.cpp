/*
 * Converts inventory, education and job records into one common Item, so that code using items
 * need not know the catalogue types. Fields are filled by position, so the order of the values has
 * to follow the members of Item.
 */
#include "core/catalogue/settings/Item.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsSections.h"
#include "values/BigNumber.h"

namespace GameItemsSettings {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsSections;

std::uint32_t Item::GetRequirementValue(std::string_view dependency) const {
    for (const Requirement& entry : Requirements) {
        if (entry.Dependency == dependency) {
            return entry.Value;
        }
    }
    // A missing dependency and one with value 0 look the same to the caller.
    return 0;
}

Item Convert(const CoreItems::InventoryItem& item) {
    return Item{item.Name,
                item.Category,
                item.Level,
                item.OneTimePayment,
                item.PaymentPerMonth,
                0,
                Convert(item.Requirements),
                item.Section == ItemsSections::Premium};
}

// Education has no one-time price, so that amount is zero; it is the only conversion here that
// fills in a duration.
Item Convert(const CoreItems::EducationItem& item) {
    return Item{item.Name,
                std::string(ItemsCategory::Education),
                item.Level,
                ProjectUtils::BigNumber::Zero,
                item.PaymentPerMonth,
                item.Duration,
                Convert(item.Requirements),
                item.Section == ItemsSections::Premium};
}

// The income takes the position that the other conversions give to the monthly payment, so its
// meaning depends on the category. Jobs are never premium.
Item Convert(const CoreItems::JobItem& item) {
    // Any section other than Additional counts as a main job.
    const std::string_view category =
        item.Section == ItemsSections::Additional ? ItemsCategory::AdditionalJob : ItemsCategory::Job;
    return Item{item.Name, std::string(category),      item.Level, item.OneTimePayment, item.IncomePerMonth,
                0,         Convert(item.Requirements), false};
}

}  // namespace GameItemsSettings
