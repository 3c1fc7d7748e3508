#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"

namespace GameCore {

// Asks its factories in the order they were added; the first item made wins.
class ItemsFactory final : public IItemsFactory {
public:
    void AddFactory(std::shared_ptr<const IItemsFactory> factory);
    ItemPtr Create(std::string_view name) const override;

    // The game's factory: inventory (nothing given back on dropping), jobs (category "Job",
    // depending on every item category), education (category "Education").
    static std::shared_ptr<ItemsFactory> CreateDefault(
        std::shared_ptr<const CoreItems::InventoryLibrary> inventory,
        std::shared_ptr<const CoreItems::JobLibrary> jobs,
        std::shared_ptr<const CoreItems::EducationLibrary> education);

private:
    std::vector<std::shared_ptr<const IItemsFactory>> m_Factories;
};

}  // namespace GameCore
