/*
 * Keeps a list as a sequence of actions and replays them for every request. AddRange and
 * AddDelimiter only append closures; GetItems sets the category and an empty result, runs the
 * closures in order and hands the result over. That working state lives in the object, so calls on
 * one builder must not overlap or nest.
 */
#include "ui/items/lists/builders/InventoryItemsListBuilder.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "ui/items/lists/DelimiterItem.h"

namespace ItemsListView {

InventoryItemsListBuilder::InventoryItemsListBuilder(
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory)
    : m_Factory(std::move(factory)) {
    if (!m_Factory) {
        throw std::invalid_argument("InventoryItemsListBuilder: the items factory is required");
    }
}

void InventoryItemsListBuilder::AddRange(std::shared_ptr<const IRange> range) {
    assert(range);
    m_Actions.push_back([range = std::move(range)](InventoryItemsListBuilder& self) {
        for (const Item& item : range->GetItems(self.m_Category)) {
            self.m_Result.push_back(self.m_Factory->Create(item.Name, item.Category, item.Payment));
        }
    });
}

void InventoryItemsListBuilder::AddDelimiter(std::optional<LocalizationUtils::LocalizedString> title,
                                             KeyPredicate predicate) {
    m_Actions.push_back(
        [title = std::move(title), predicate = std::move(predicate)](InventoryItemsListBuilder& self) {
            // An empty std::function throws when called, so its presence is tested first.
            if (!predicate || predicate(self.m_Category)) {
                self.m_Result.push_back(std::make_shared<DelimiterItem>(title));
            }
        });
}

Items InventoryItemsListBuilder::GetItems(std::string_view category) {
    m_Category = std::string(category);
    // Drops cells left behind if an action of an earlier call threw before the clearing below.
    m_Result.clear();
    for (const auto& action : m_Actions) {
        action(*this);
    }
    Items result = std::move(m_Result);
    m_Result.clear();
    m_Category.clear();
    return result;
}

}  // namespace ItemsListView
