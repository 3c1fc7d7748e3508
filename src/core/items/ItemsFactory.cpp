/*
 * Makes an item from its name by asking a list of factories in turn, and assembles the default
 * list from the three catalogue libraries. The result is null when none of them knows the name, so
 * callers have to test it.
 */
#include "core/items/ItemsFactory.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/EducationItemsFactory.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/InventoryItemsFactory.h"
#include "core/items/ItemsCategory.h"
#include "core/items/JobItemsFactory.h"
#include "values/Assert.h"

namespace GameCore {

void ItemsFactory::AddFactory(std::shared_ptr<const IItemsFactory> factory) {
    DebugUtils::Assert::IsNotNull(factory.get());
    // Where the assertion does not stop the program, a null factory is left out, so Create can
    // call every entry unchecked.
    if (factory) {
        m_Factories.push_back(std::move(factory));
    }
}

ItemPtr ItemsFactory::Create(std::string_view name) const {
    for (const auto& factory : m_Factories) {
        // Null means "not mine" and passes the name on; order matters only for a name that two
        // factories accept.
        if (ItemPtr item = factory->Create(name)) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<ItemsFactory> ItemsFactory::CreateDefault(
    std::shared_ptr<const CoreItems::InventoryLibrary> inventory,
    std::shared_ptr<const CoreItems::JobLibrary> jobs,
    std::shared_ptr<const CoreItems::EducationLibrary> education) {
    using ItemsDefinition::ItemsCategory;
    auto factory = std::make_shared<ItemsFactory>();
    factory->AddFactory(std::make_shared<InventoryItemsFactory>(
        std::move(inventory), InventoryItemsFactory::ReplacedItemRefoundMultiplier));
    // The category list tells a job's category requirements from its other ones. Welfare
    // categories are not in it.
    factory->AddFactory(std::make_shared<JobItemsFactory>(std::move(jobs), std::string(ItemsCategory::Job),
                                                          ItemsCategory::GetAllCategories()));
    factory->AddFactory(
        std::make_shared<EducationItemsFactory>(std::move(education), std::string(ItemsCategory::Education)));
    return factory;
}

}  // namespace GameCore
