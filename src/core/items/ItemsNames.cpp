#include "core/items/ItemsNames.h"

#include <fmt/format.h>

namespace ItemsDefinition {

std::string ItemsNames::GetName(std::string_view category, int index) {
    return fmt::format("{}{}", category, index + 1);
}

std::string ItemsNames::GetPremiumName(std::string_view category, int index) {
    return fmt::format("Premium{}{}", category, index + 1);
}

std::string ItemsNames::Job(int section, int index) {
    return fmt::format("Job{}.{}", section + 1, index + 1);
}

std::string ItemsNames::AdditionalJob(int section, int index) {
    return fmt::format("AdditionalJob{}.{}", section + 1, index + 1);
}

std::string ItemsSections::Job(unsigned level) {
    return fmt::format("Job{}", level);
}

std::string ItemsCategory::JobSection(int section) {
    return fmt::format("JobSection{}", section + 1);
}

const std::vector<std::string>& ItemsCategory::GetInventoryCategories() {
    static const std::vector<std::string> list{"Food",    "Accommodation", "Marital",
                                               "Clothes", "Transport",     "Lovers"};
    return list;
}

const std::vector<std::string>& ItemsCategory::GetAllCategories() {
    static const std::vector<std::string> list{"Food",    "Accommodation", "Marital",
                                               "Clothes", "Transport",     "Lovers",
                                               "Job",     "AdditionalJob", "Education"};
    return list;
}

const std::vector<std::string>& ItemsCategory::GetJobCategories() {
    static const std::vector<std::string> list{"Job", "AdditionalJob"};
    return list;
}

const std::vector<std::string>& ItemsCategory::GetFireCategories() {
    static const std::vector<std::string> list{"Food",      "Accommodation", "Marital", "Clothes",
                                               "Transport", "Lovers",        "Job"};
    return list;
}

const std::vector<std::string>& ItemsCategory::GetWelfareCategories() {
    static const std::vector<std::string> list{"Health", "Happiness"};
    return list;
}

}  // namespace ItemsDefinition
