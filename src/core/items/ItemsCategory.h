#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ItemsDefinition {

// The item categories by name. Their texts are in saves and tables: they never change.
class ItemsCategory {
public:
    static constexpr std::string_view Food = "Food";
    static constexpr std::string_view Accommodation = "Accommodation";
    static constexpr std::string_view Marital = "Marital";
    static constexpr std::string_view Clothes = "Clothes";
    static constexpr std::string_view Transport = "Transport";
    static constexpr std::string_view Lovers = "Lovers";
    static constexpr std::string_view Job = "Job";
    static constexpr std::string_view AdditionalJob = "AdditionalJob";
    static constexpr std::string_view Education = "Education";
    static constexpr std::string_view Health = "Health";
    static constexpr std::string_view Happiness = "Happiness";
    static constexpr std::string_view Investment = "Investment";
    static constexpr std::string_view Collection = "Collection";
    static constexpr std::string_view Business = "Business";

    // The category, "Section" and the section + 1: (Job, 0) gives "JobSection1".
    static std::string Section(std::string_view category, int section);
    static std::string JobSection(int section);

    // The lists below are read off CategoryTable, in its order unless said otherwise.
    static const std::vector<std::string>& GetInventoryCategories();
    // The inventory categories, then the job categories, then education.
    static const std::vector<std::string>& GetAllCategories();
    static const std::vector<std::string>& GetJobCategories();
    // What a dismissal can take away.
    static const std::vector<std::string>& GetFireCategories();
    static const std::vector<std::string>& GetWelfareCategories();
    // What quitting a job takes down to the fallback job's needs.
    static const std::vector<std::string>& GetQuitDowngradeCategories();
    // The best items list of a life, by achievement order.
    static const std::vector<std::string>& GetAchievementCategories();

    // The category whose list and layer the category shares: "Marital" for "Lovers"; the
    // category itself when it heads its own, or is unknown. A view of the table or of the argument.
    static std::string_view GroupOf(std::string_view category);
    // The category whose icon folder holds the category's item icons: "Job" for "AdditionalJob";
    // the category itself for most. A view of the table or of the argument.
    static std::string_view IconsOf(std::string_view category);
    // The categories of a group, its head first: "Marital", "Lovers".
    static std::vector<std::string> GetGroup(std::string_view head);
};

}  // namespace ItemsDefinition
