#include "core/items/ItemsFactory.h"

#include <utility>

#include "core/items/Items.h"
#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameCore {

InventoryItemsFactory::InventoryItemsFactory(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                             double refoundMultiplier)
    : m_Library(std::move(library)), m_RefoundMultiplier(refoundMultiplier) {
    DebugUtils::Assert::IsNotNull(m_Library.get());
    DebugUtils::Assert::IsTrue(refoundMultiplier >= 0);
}

ItemPtr InventoryItemsFactory::Create(std::string_view name) const {
    CoreItems::InventoryItemPtr record = m_Library->GetItem(name);
    return record ? std::make_shared<InventoryItem>(std::move(record), m_RefoundMultiplier) : nullptr;
}

JobItemsFactory::JobItemsFactory(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                                 std::vector<std::string> dependencyCategories)
    : m_Library(std::move(library)),
      m_Category(std::move(category)),
      m_DependencyCategories(std::make_shared<const std::set<std::string>>(dependencyCategories.begin(),
                                                                           dependencyCategories.end())) {
    DebugUtils::Assert::IsNotNull(m_Library.get());
    DebugUtils::Assert::IsNotEmpty(m_Category);
}

ItemPtr JobItemsFactory::Create(std::string_view name) const {
    CoreItems::JobItemPtr record = m_Library->GetItem(name);
    return record ? std::make_shared<JobItem>(std::move(record), m_Category, m_DependencyCategories)
                  : nullptr;
}

EducationItemsFactory::EducationItemsFactory(std::shared_ptr<const CoreItems::EducationLibrary> library,
                                             std::string category)
    : m_Library(std::move(library)), m_Category(std::move(category)) {
    DebugUtils::Assert::IsNotNull(m_Library.get());
    DebugUtils::Assert::IsNotEmpty(m_Category);
}

ItemPtr EducationItemsFactory::Create(std::string_view name) const {
    CoreItems::EducationItemPtr record = m_Library->GetItem(name);
    return record ? std::make_shared<EducationItem>(std::move(record), m_Category) : nullptr;
}

void ItemsFactory::AddFactory(std::shared_ptr<const IItemsFactory> factory) {
    DebugUtils::Assert::IsNotNull(factory.get());
    if (factory) {
        m_Factories.push_back(std::move(factory));
    }
}

ItemPtr ItemsFactory::Create(std::string_view name) const {
    for (const auto& factory : m_Factories) {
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
    factory->AddFactory(std::make_shared<JobItemsFactory>(std::move(jobs), std::string(ItemsCategory::Job),
                                                          ItemsCategory::GetAllCategories()));
    factory->AddFactory(
        std::make_shared<EducationItemsFactory>(std::move(education), std::string(ItemsCategory::Education)));
    return factory;
}

}  // namespace GameCore
