/*
 * Builds the text names that identify items, such as "Food3" or "Job2.1". The category wrappers
 * only pick a constant and end in one of the two GetName overloads, which turn 0-based indexes
 * into the 1-based numbers seen in names. Nothing checks the range: an index of -1 would simply
 * give number 0.
 */
#include "core/items/ItemsNames.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/items/ItemsCategory.h"

namespace ItemsDefinition {

std::string ItemsNames::GetName(std::string_view category, int index) {
    return fmt::format("{}{}", category, index + 1);
}

// Both numbers are shifted, so section 1 with index 0 gives "2.1" after the category.
std::string ItemsNames::GetName(std::string_view category, int section, int index) {
    return fmt::format("{}{}.{}", category, section + 1, index + 1);
}

std::string ItemsNames::Premium(std::string_view category) {
    return fmt::format("Premium{}", category);
}

// The prefix goes on before the number: ("Transport", 1) becomes "PremiumTransport" and then
// "PremiumTransport2".
std::string ItemsNames::GetPremiumName(std::string_view category, int index) {
    return GetName(Premium(category), index);
}

std::string ItemsNames::Video(std::string_view category) {
    return fmt::format("Video{}", category);
}

// The section comes first: Job(2, 0) is "Job3.1", while Job(0, 2) is "Job1.3".
std::string ItemsNames::Job(int section, int index) {
    return GetName(ItemsCategory::Job, section, index);
}

std::string ItemsNames::AdditionalJob(int section, int index) {
    return GetName(ItemsCategory::AdditionalJob, section, index);
}

std::string ItemsNames::Food(int index) {
    return GetName(ItemsCategory::Food, index);
}

std::string ItemsNames::Accommodation(int index) {
    return GetName(ItemsCategory::Accommodation, index);
}

std::string ItemsNames::Marital(int index) {
    return GetName(ItemsCategory::Marital, index);
}

std::string ItemsNames::Clothes(int index) {
    return GetName(ItemsCategory::Clothes, index);
}

std::string ItemsNames::Transport(int index) {
    return GetName(ItemsCategory::Transport, index);
}

std::string ItemsNames::Education(int index) {
    return GetName(ItemsCategory::Education, index);
}

std::string ItemsNames::PremiumAccommodation(int index) {
    return GetPremiumName(ItemsCategory::Accommodation, index);
}

std::string ItemsNames::PremiumTransport(int index) {
    return GetPremiumName(ItemsCategory::Transport, index);
}

}  // namespace ItemsDefinition
