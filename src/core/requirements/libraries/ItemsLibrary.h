#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

// Asks its libraries in the order added; the first that knows the name wins.
class ItemsLibrary final : public IItemsLibrary {
public:
    void AddLibrary(std::shared_ptr<const IItemsLibrary> library);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::vector<std::shared_ptr<const IItemsLibrary>> m_Libraries;
};

}  // namespace ItemsRequirements
