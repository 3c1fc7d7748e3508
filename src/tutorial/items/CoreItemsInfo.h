#pragma once

#include <memory>
#include <string_view>

#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/Library.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace Tutorial {

// The item tests the stage scripts ask of the life core.
class CoreItemsInfo {
public:
    using Inject = di::Deps<GameCore::ItemsStateResolver, di::Optional<ItemsRequirements::Library>,
                            di::Optional<ItemsRequirements::IItemsLibrary>>;
    // Without the requirements no item can be taken.
    CoreItemsInfo(std::shared_ptr<const GameCore::ItemsStateResolver> items,
                  std::shared_ptr<const ItemsRequirements::Library> requirements,
                  std::shared_ptr<const ItemsRequirements::IItemsLibrary> catalogue);

    // Every requirement of a catalogue item is met now; never for a name outside the catalogue.
    bool CouldBeActivated(std::string_view itemName) const;
    // The item is held.
    bool IsActive(std::string_view itemName) const { return m_Items->IsActive(itemName); }
    // Held, or its cooldown runs.
    bool IsActiveOrInProgress(std::string_view itemName) const;
    // Only experience is missing: every experience requirement is still unmet and every other one
    // met. True for an item without requirements.
    bool CouldBeActivatedAfterSpeedUp(std::string_view itemName) const;

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_Items;
    std::shared_ptr<const ItemsRequirements::Library> m_Requirements;
    std::shared_ptr<const ItemsRequirements::IItemsLibrary> m_Catalogue;
};

}  // namespace Tutorial
