#pragma once

#include <array>
#include <string_view>

#include "core/items/ItemsCategory.h"

namespace ItemsDefinition {

// What the item of a category is.
enum class CategoryKind { Inventory, Job, Education, Welfare, Investment, Collection, Business };

// The core steps an item goes through when it is taken, dropped or restored.
enum class CategoryChain {
    None,
    // Inventory, one-time price, activation time, experience schedule; held uniqueness first.
    Inventory,
    // Temporal, activation time, experience schedule.
    Course,
    // Unique section, inventory, one-time price, dependent, activation time, experience schedule.
    Job,
};

enum class CategoryPayment {
    None,
    // Paid with the monthly settlement.
    Income,
    // Every held item costs its monthly price.
    Expenses,
    // Only the newest held item pays: taking another ends the previous one's payment, and the
    // price asked counts what the held one gives back.
    Newest,
};

// Where the main view lists a category that heads its group.
enum class CategoryLayer {
    None,
    // A tab of the shared inventory layer.
    Inventory,
    // A layer of its own, named after the category, showing its one list.
    Own,
    // A layer of its own, named after the category, with a tab per category of its group.
    Tabs,
    // A layer of its own, named after the category, with a tab per level.
    Levels,
};

// How the cells of an inventory category are drawn.
enum class CategoryCell { Plain, Vehicle, WithCharacter };

struct CategoryInfo {
    std::string_view Name = {};
    CategoryKind Kind = CategoryKind::Inventory;
    CategoryChain Chain = CategoryChain::None;
    // One item held at a time: taking another drops the held one.
    bool Unique = false;
    bool LostOnDismissal = false;
    // Quitting a job takes it down to what the fallback job asks, when that is cheaper.
    bool DowngradedOnQuit = false;
    CategoryPayment Payment = CategoryPayment::None;
    // The category heading the group it joins; empty for a head.
    std::string_view Group = {};
    // The category whose item icons it shows; empty for its own.
    std::string_view IconsOf = {};
    // Set on heads only; the members show on their head's layer.
    CategoryLayer Layer = CategoryLayer::None;
    // The sprite of its bottom-bar button and of its tab.
    std::string_view Icon = {};
    // Its bottom-bar button, rows from the top; row -1 for none.
    int BarRow = -1;
    int BarColumn = 0;
    // The place of its line among an item's requirements, lowest first (the balance line is 2);
    // lines of the same place by name.
    int RequirementOrder = 0;
    // Its place in the best items list of a life, from 1; 0 when not there.
    int AchievementOrder = 0;
    // The two tools at work on a cooling cell, icon names; empty for none.
    std::string_view FirstTool = {};
    std::string_view SecondTool = {};
    CategoryCell Cell = CategoryCell::Plain;
    // Its premium items explain themselves against the best plain one.
    bool PremiumNote = false;
};

// Every item category, once. A new category is a row here (a constant above only where code
// names it), its tables and its texts. Rows keep their places: the lists read off the table
// follow its order, and the interface's sections (InventorySection) are the rows that head a
// layer's list, so a new row goes at the end.
inline constexpr auto CategoryTable = std::to_array<CategoryInfo>({
    {.Name = ItemsCategory::Food,
     .Chain = CategoryChain::Inventory,
     .Unique = true,
     .LostOnDismissal = true,
     .DowngradedOnQuit = true,
     .Payment = CategoryPayment::Expenses,
     .Layer = CategoryLayer::Inventory,
     .Icon = "nav_food",
     .BarRow = 1,
     .BarColumn = 0,
     .RequirementOrder = 7,
     .AchievementOrder = 3,
     .FirstTool = "Pan",
     .SecondTool = "Spatula"},
    {.Name = ItemsCategory::Accommodation,
     .Chain = CategoryChain::Inventory,
     .Unique = true,
     .LostOnDismissal = true,
     .DowngradedOnQuit = true,
     .Payment = CategoryPayment::Expenses,
     .Layer = CategoryLayer::Inventory,
     .Icon = "nav_accommodation",
     .BarRow = 1,
     .BarColumn = 1,
     .RequirementOrder = 3,
     .AchievementOrder = 4,
     .FirstTool = "Axe",
     .SecondTool = "Hammer",
     .PremiumNote = true},
    {.Name = ItemsCategory::Marital,
     .Chain = CategoryChain::Inventory,
     .Unique = true,
     .LostOnDismissal = true,
     .DowngradedOnQuit = true,
     .Payment = CategoryPayment::Expenses,
     .Layer = CategoryLayer::Tabs,
     .Icon = "nav_marital",
     .BarRow = 0,
     .BarColumn = 2,
     .RequirementOrder = 5,
     .AchievementOrder = 7,
     .FirstTool = "Heart",
     .SecondTool = "Rings",
     .Cell = CategoryCell::WithCharacter},
    {.Name = ItemsCategory::Clothes,
     .Chain = CategoryChain::Inventory,
     .Unique = true,
     .LostOnDismissal = true,
     .DowngradedOnQuit = true,
     .Payment = CategoryPayment::Expenses,
     .Layer = CategoryLayer::Inventory,
     .Icon = "nav_clothes",
     .BarRow = 1,
     .BarColumn = 2,
     .RequirementOrder = 6,
     .AchievementOrder = 6,
     .FirstTool = "Threads",
     .SecondTool = "MeasuringTape",
     .Cell = CategoryCell::WithCharacter},
    {.Name = ItemsCategory::Transport,
     .Chain = CategoryChain::Inventory,
     .LostOnDismissal = true,
     .Payment = CategoryPayment::Newest,
     .Layer = CategoryLayer::Inventory,
     .Icon = "nav_transport",
     .BarRow = 1,
     .BarColumn = 3,
     .RequirementOrder = 4,
     .AchievementOrder = 5,
     .FirstTool = "Screwdriver",
     .SecondTool = "Pliers",
     .Cell = CategoryCell::Vehicle,
     .PremiumNote = true},
    {.Name = ItemsCategory::Lovers,
     .Chain = CategoryChain::Inventory,
     .Unique = true,
     .LostOnDismissal = true,
     .Payment = CategoryPayment::Expenses,
     .Group = ItemsCategory::Marital,
     .Icon = "section_lovers",
     .RequirementOrder = 5,
     .AchievementOrder = 8,
     .FirstTool = "Heart",
     .SecondTool = "Rings",
     .Cell = CategoryCell::WithCharacter},
    {.Name = ItemsCategory::Education,
     .Kind = CategoryKind::Education,
     .Chain = CategoryChain::Course,
     .Payment = CategoryPayment::Expenses,
     .Layer = CategoryLayer::Inventory,
     .Icon = "nav_education",
     .BarRow = 0,
     .BarColumn = 1,
     .RequirementOrder = 8,
     .AchievementOrder = 2,
     .FirstTool = "Brains",
     .SecondTool = "Brains"},
    {.Name = ItemsCategory::Job,
     .Kind = CategoryKind::Job,
     .Chain = CategoryChain::Job,
     .LostOnDismissal = true,
     .Payment = CategoryPayment::Income,
     .Layer = CategoryLayer::Levels,
     .Icon = "nav_job",
     .BarRow = 0,
     .BarColumn = 0,
     .RequirementOrder = 1,
     .AchievementOrder = 1,
     .FirstTool = "BigHammer",
     .SecondTool = "BigHammer"},
    // The jobs of a level's additional section; as live items they are jobs.
    {.Name = ItemsCategory::AdditionalJob,
     .Kind = CategoryKind::Job,
     .Group = ItemsCategory::Job,
     .IconsOf = ItemsCategory::Job,
     .RequirementOrder = 1},
    {.Name = ItemsCategory::Health,
     .Kind = CategoryKind::Welfare,
     .Layer = CategoryLayer::Own,
     .Icon = "nav_health",
     .BarRow = 0,
     .BarColumn = 3},
    {.Name = ItemsCategory::Happiness,
     .Kind = CategoryKind::Welfare,
     .Layer = CategoryLayer::Own,
     .Icon = "nav_happiness",
     .BarRow = 0,
     .BarColumn = 4,
     .RequirementOrder = 9},
    {.Name = ItemsCategory::Investment, .Kind = CategoryKind::Investment},
    // The cars of the collection, asked for by jobs.
    {.Name = ItemsCategory::Collection, .Kind = CategoryKind::Collection, .RequirementOrder = 4},
    {.Name = ItemsCategory::Business,
     .Kind = CategoryKind::Business,
     .FirstTool = "BigHammer",
     .SecondTool = "BigHammer"},
});

// The row of a category; null for an unknown name.
constexpr const CategoryInfo* FindCategory(std::string_view name) {
    for (const CategoryInfo& info : CategoryTable) {
        if (info.Name == name) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace ItemsDefinition
