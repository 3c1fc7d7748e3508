#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/items/InventoryGroup.h"
#include "core/queries/NextJobDetector.h"
#include "core/queries/PremiumItemsInfo.h"
#include "di/Deps.h"

namespace GameCore {

// The questions an item cell asks about one item, each answered on its own from the live model:
// held, in progress, locked, hidden, the next job, an unbought premium item. Unknown names are
// answered, never rejected.
class ItemsStateResolver {
public:
    using Inject = di::Deps<GameItemsSettings::Library, InventoryGroup, PremiumItemsInfo, NextJobDetector,
                            CoreItems::JobLibrary>;

    ItemsStateResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                       std::shared_ptr<const InventoryGroup> inventory,
                       std::shared_ptr<const PremiumItemsInfo> premiumItemsInfo,
                       std::shared_ptr<const NextJobDetector> jobDetector,
                       std::shared_ptr<const CoreItems::JobLibrary> jobLibrary);

    bool IsActive(std::string_view name) const;
    // A course still under way.
    bool IsInProgress(std::string_view name) const;
    bool IsLocked(std::string_view name) const;
    // Courses never lock; jobs lock once passed; other items below what a held job needs.
    bool IsLocked(const GameItemsSettings::Item& item) const;
    bool IsJobLocked(const GameItemsSettings::Item& item) const;
    bool IsInventoryItemLocked(const GameItemsSettings::Item& item) const;
    // The greatest level the held jobs ask of the category; 0 with no job held.
    std::uint32_t GetRequiredLevel(std::string_view category) const;
    bool IsNextJob(std::string_view name) const;
    // Neither locked, held, in progress nor the next job.
    bool IsHidden(std::string_view name) const;
    // A premium item the store has not granted.
    bool IsPremium(std::string_view name) const;
    bool IsPremium(const GameItemsSettings::Item& item) const;

    static bool IsJob(std::string_view category);

private:
    std::shared_ptr<const GameItemsSettings::Library> m_Library;
    std::shared_ptr<const InventoryGroup> m_Inventory;
    std::shared_ptr<const PremiumItemsInfo> m_PremiumItemsInfo;
    std::shared_ptr<const NextJobDetector> m_JobDetector;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
};

}  // namespace GameCore
