/*
 * Declares the item ranking that the achievements screen code reaches through IItemsLibrary, built
 * on a shared read-only settings library and an ordered list of job categories.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/settings/Library.h"
#include "ui/achievements/IItemsLibrary.h"

namespace BestItemsView {

class ItemsLibrary final : public IItemsLibrary {
public:
    ItemsLibrary(std::shared_ptr<const GameItemsSettings::Library> library,
                 std::vector<std::string> jobCategories);

    std::string GetCategory(std::string_view itemName) const override;
    int Compare(std::string_view itemName0, std::string_view itemName1) const override;

private:
    int JobCategoryIndex(std::string_view category) const;

    std::shared_ptr<const GameItemsSettings::Library> m_Library;
    // Must not be empty for a job to be found; the first entry stands for all jobs, and the order
    // ranks them.
    std::vector<std::string> m_JobCategories;
};

}  // namespace BestItemsView
