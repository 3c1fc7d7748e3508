#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/CatalogueLibraries.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/IItem.h"

namespace GameCore {

// Makes a new live item from a name; null when the catalogue does not know it.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    virtual ItemPtr Create(std::string_view name) const = 0;
};

class InventoryItemsFactory final : public IItemsFactory {
public:
    // What the game's factory gives back of a bought item's price when it is dropped or replaced.
    static constexpr double ReplacedItemRefoundMultiplier = 0.0;

    InventoryItemsFactory(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                          double refoundMultiplier);
    ItemPtr Create(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    double m_RefoundMultiplier;
};

// Reads the job library at every call, so a changed job variant is used at once.
class JobItemsFactory final : public IItemsFactory {
public:
    JobItemsFactory(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                    std::vector<std::string> dependencyCategories);
    ItemPtr Create(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::string m_Category;
    std::shared_ptr<const std::set<std::string>> m_DependencyCategories;
};

class EducationItemsFactory final : public IItemsFactory {
public:
    EducationItemsFactory(std::shared_ptr<const CoreItems::EducationLibrary> library, std::string category);
    ItemPtr Create(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    std::string m_Category;
};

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
