#pragma once

#include <memory>
#include <string_view>

#include "core/queries/ItemsStateResolver.h"
#include "di/Deps.h"

namespace Tutorial {

// The item tests the stage scripts ask of the life core.
class CoreItemsInfo {
public:
    using Inject = di::Deps<GameCore::ItemsStateResolver>;
    explicit CoreItemsInfo(std::shared_ptr<const GameCore::ItemsStateResolver> items);

    // The item is held.
    bool IsActive(std::string_view itemName) const { return m_Items->IsActive(itemName); }

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_Items;
};

}  // namespace Tutorial
