#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/settings/Library.h"
#include "core/queries/ItemsNamesListBuilder.h"

namespace GameCore {

// The plain and the premium items of a category together, cheapest per month first.
class PremiumInventoryItemsNamesListBuilder {
public:
    explicit PremiumInventoryItemsNamesListBuilder(std::shared_ptr<const GameItemsSettings::Library> library);

    std::vector<std::string> Build(std::string_view category) const;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_Library;
    ItemsNamesListBuilder m_Names;
};

}  // namespace GameCore
