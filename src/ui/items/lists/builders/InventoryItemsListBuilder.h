/*
 * Assembles a list from ranges and delimiters: a range yields plain rows, and the builder has the
 * factory make a cell of each. New sources are added by implementing IRange, which also lends its
 * filters to them. Each GetItems call asks the ranges again, so a builder can be set up once and
 * used many times.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/model/InventoryItemsFactory.h"
#include "ui/items/model/Payment.h"
#include "util/localization/LocalizedString.h"

namespace ItemsListView {

// Investments, delimiters and catalogue ranges, read in the order they were added.
class InventoryItemsListBuilder final : public IItemsListBuilder {
public:
    // A row before it becomes a cell; its category goes to the factory and may differ from the
    // list's key.
    struct Item {
        std::string Name;
        std::string Category;
        ItemsView::Payment Payment;
    };
    class IRange {
    public:
        virtual ~IRange() = default;
        virtual std::vector<Item> GetItems(std::string_view key) const = 0;

    protected:
        // A missing bound lets every level through.
        static bool WithinLevels(std::uint32_t level, const std::optional<std::uint32_t>& min,
                                 const std::optional<std::uint32_t>& max) {
            // Both bounds are inclusive; a minimum above the maximum lets nothing through.
            return (!min || level >= *min) && (!max || level <= *max);
        }
        static bool InSection(const std::string& section, const std::optional<std::string>& wanted) {
            return !wanted || section == *wanted;
        }
    };
    using KeyPredicate = std::function<bool(std::string_view key)>;

    explicit InventoryItemsListBuilder(
        std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory);

    void AddRange(std::shared_ptr<const IRange> range);
    // Without a predicate the delimiter is always there.
    void AddDelimiter(std::optional<LocalizationUtils::LocalizedString> title, KeyPredicate predicate = {});

    Items GetItems(std::string_view category) override;

private:
    // The position in the vector is the position on screen.
    std::vector<std::function<void(InventoryItemsListBuilder&)>> m_Actions;
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> m_Factory;
    // Working state of one GetItems call, read and filled by the actions and emptied before it
    // returns.
    std::string m_Category;
    Items m_Result;
};

}  // namespace ItemsListView
