/*
 * Ranks items by what the settings library knows of them, looking each one up by name at every
 * call. GetCategory folds all listed job categories into the first one, and Compare weighs jobs by
 * other measures than the remaining items. Both rest on JobCategoryIndex, so the order of the job
 * categories matters as well as their presence.
 */
#include "ui/achievements/ItemsLibrary.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace BestItemsView {

ItemsLibrary::ItemsLibrary(std::shared_ptr<const GameItemsSettings::Library> library,
                           std::vector<std::string> jobCategories)
    : m_Library(std::move(library)), m_JobCategories(std::move(jobCategories)) {}

int ItemsLibrary::JobCategoryIndex(std::string_view category) const {
    auto it = std::find(m_JobCategories.begin(), m_JobCategories.end(), category);
    // The position doubles as a rank in Compare; -1 marks a category that is not a job.
    return it == m_JobCategories.end() ? -1 : static_cast<int>(it - m_JobCategories.begin());
}

std::string ItemsLibrary::GetCategory(std::string_view itemName) const {
    std::optional<GameItemsSettings::Item> item = m_Library->GetItem(itemName);
    if (!item) {
        // An item the library does not know has an empty category.
        return {};
    }
    // An additional job counts among the jobs.
    return JobCategoryIndex(item->Category) >= 0 ? m_JobCategories.front() : item->Category;
}

int ItemsLibrary::Compare(std::string_view itemName0, std::string_view itemName1) const {
    const std::optional<GameItemsSettings::Item> a = m_Library->GetItem(itemName0);
    const std::optional<GameItemsSettings::Item> b = m_Library->GetItem(itemName1);
    if (!a || !b) {
        // A known item beats an unknown one: with only the second known this is 0 - 1 = -1, and
        // with neither known it is 0.
        return static_cast<int>(a.has_value()) - static_cast<int>(b.has_value());
    }
    auto compare = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (JobCategoryIndex(a->Category) >= 0) {
        // Level decides first, then the later place in the job list, then the higher pay. At equal
        // levels a job at index 1 beats one at index 0 whatever they pay.
        return compare(
            std::make_tuple(a->Level, JobCategoryIndex(a->Category), a->PaymentPerMonth.ToDouble()),
            std::make_tuple(b->Level, JobCategoryIndex(b->Category), b->PaymentPerMonth.ToDouble()));
    }
    // At equal levels a premium item wins, since false sorts before true.
    return compare(std::make_tuple(a->Level, a->IsPremium), std::make_tuple(b->Level, b->IsPremium));
}

}  // namespace BestItemsView
