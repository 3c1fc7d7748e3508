/*
 * Filters the rows of CategoryTable into lists of names and tells which group or icon folder a
 * category uses. The list getters keep their result in a function-local static, so each list is
 * built on the first call and the returned reference stays valid afterwards. GetGroup builds a new
 * vector on every call. Lookups of a single category go through FindCategory and fall back to the
 * name they were given.
 */
#include "core/items/ItemsCategory.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/items/CategoryInfo.h"

namespace ItemsDefinition {

namespace {

template <class TPredicate>
std::vector<std::string> Select(TPredicate predicate) {
    std::vector<std::string> names;
    for (const CategoryInfo& info : CategoryTable) {
        if (predicate(info)) {
            names.emplace_back(info.Name);
        }
    }
    return names;
}

std::vector<std::string> OfKind(CategoryKind kind) {
    return Select([kind](const CategoryInfo& info) { return info.Kind == kind; });
}

}  // namespace

std::string ItemsCategory::Section(std::string_view category, int section) {
    return fmt::format("{}Section{}", category, section + 1);
}

std::string ItemsCategory::JobSection(int section) {
    return Section(Job, section);
}

const std::vector<std::string>& ItemsCategory::GetInventoryCategories() {
    static const std::vector<std::string> list = OfKind(CategoryKind::Inventory);
    return list;
}

const std::vector<std::string>& ItemsCategory::GetAllCategories() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> all;
        // The order of kinds here decides the result: inventory rows come before job rows wherever
        // they stand in the table. Welfare is not listed, so "Health" and "Happiness" stay out.
        for (CategoryKind kind : {CategoryKind::Inventory, CategoryKind::Job, CategoryKind::Education}) {
            const std::vector<std::string> some = OfKind(kind);
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return list;
}

const std::vector<std::string>& ItemsCategory::GetJobCategories() {
    static const std::vector<std::string> list = OfKind(CategoryKind::Job);
    return list;
}

const std::vector<std::string>& ItemsCategory::GetFireCategories() {
    static const std::vector<std::string> list =
        Select([](const CategoryInfo& info) { return info.LostOnDismissal; });
    return list;
}

const std::vector<std::string>& ItemsCategory::GetWelfareCategories() {
    static const std::vector<std::string> list = OfKind(CategoryKind::Welfare);
    return list;
}

const std::vector<std::string>& ItemsCategory::GetQuitDowngradeCategories() {
    static const std::vector<std::string> list =
        Select([](const CategoryInfo& info) { return info.DowngradedOnQuit; });
    return list;
}

const std::vector<std::string>& ItemsCategory::GetAchievementCategories() {
    static const std::vector<std::string> list = [] {
        std::vector<const CategoryInfo*> rows;
        for (const CategoryInfo& info : CategoryTable) {
            // Zero or less keeps a category out of the list.
            if (info.AchievementOrder > 0) {
                rows.push_back(&info);
            }
        }
        // Sorting pointers leaves the table as it is, and equal orders would keep their table
        // order.
        std::stable_sort(rows.begin(), rows.end(), [](const CategoryInfo* x, const CategoryInfo* y) {
            return x->AchievementOrder < y->AchievementOrder;
        });
        std::vector<std::string> names;
        for (const CategoryInfo* info : rows) {
            names.emplace_back(info->Name);
        }
        return names;
    }();
    return list;
}

std::string_view ItemsCategory::GroupOf(std::string_view category) {
    const CategoryInfo* info = FindCategory(category);
    // An unknown category and one without a group both give back the argument, so a caller passing
    // a temporary string must not keep the view beyond it.
    return info && !info->Group.empty() ? info->Group : category;
}

std::string_view ItemsCategory::IconsOf(std::string_view category) {
    const CategoryInfo* info = FindCategory(category);
    return info && !info->IconsOf.empty() ? info->IconsOf : category;
}

std::vector<std::string> ItemsCategory::GetGroup(std::string_view head) {
    // A head matches itself because its own Group is empty. A member finds nothing:
    // GroupOf("Lovers") is "Marital", so GetGroup("Lovers") is empty.
    return Select([head](const CategoryInfo& info) { return GroupOf(info.Name) == head; });
}

}  // namespace ItemsDefinition
