#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"

namespace GameCore {

// Which catalogue item an item depends on and for how many months: the first requirement that
// names an item of the catalogue (of the given categories, when some are given). Bound with the
// job categories it tells which earlier job a job needs.
class DependentItemResolver {
public:
    struct Requirement {
        GameItemsSettings::Item Item;
        std::uint32_t Periods = 0;
    };

    // An empty category or an empty list means every category.
    explicit DependentItemResolver(std::shared_ptr<const GameItemsSettings::Library> library);
    DependentItemResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                          const std::string& category);
    DependentItemResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                          const std::vector<std::string>& categories);

    std::optional<Requirement> GetRequirement(const GameItemsSettings::Item& item) const;
    // The item's category is one of the categories (every item when none were given).
    bool IsNeededDependentItem(const GameItemsSettings::Item& item) const;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_Library;
    std::optional<std::set<std::string, std::less<>>> m_Categories;
};

}  // namespace GameCore
