/*
 * Builds section names from a category and a number.
 */
#include "core/items/ItemsSections.h"

#include <string>

#include <fmt/format.h>

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"

namespace ItemsDefinition {

std::string ItemsSections::Job(unsigned level) {
    return fmt::format("{}{}", ItemsCategory::Job, level);
}

// Unlike the job level, which is used as passed, the section is 0-based: 1 gives "Marital2".
std::string ItemsSections::Marital(int section) {
    return ItemsNames::GetName(ItemsCategory::Marital, section);
}

}  // namespace ItemsDefinition
