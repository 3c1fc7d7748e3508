/*
 * Declares a range whose filters are fixed at construction, while the key arrives with each
 * GetItems call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/InventoryLibrary.h"
#include "ui/items/lists/builders/InventoryItemsListBuilder.h"

namespace ItemsListView {

// The inventory records of a category, cheapest monthly payment first.
class InventoryItemsRange final : public InventoryItemsListBuilder::IRange {
public:
    // A missing category means the key asked for; a missing section or level bound filters
    // nothing. A null library throws std::invalid_argument.
    InventoryItemsRange(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                        std::optional<std::string> category, std::optional<std::string> section,
                        std::optional<std::uint32_t> minLevel = std::nullopt,
                        std::optional<std::uint32_t> maxLevel = std::nullopt);
    std::vector<InventoryItemsListBuilder::Item> GetItems(std::string_view key) const override;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    // When set, the key passed to GetItems has no effect on the outcome.
    std::optional<std::string> m_Category;
    std::optional<std::string> m_Section;
    std::optional<std::uint32_t> m_MinLevel;
    std::optional<std::uint32_t> m_MaxLevel;
};

}  // namespace ItemsListView
