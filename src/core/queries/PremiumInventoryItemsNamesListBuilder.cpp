/*
 * Gathers the plain names of a category, appends the premium ones to the same list, then sorts the
 * whole by monthly payment. Payments of 10 and 30 for plain items and 20 for a premium one give
 * 10, 20, 30.
 */
#include "core/queries/PremiumInventoryItemsNamesListBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/settings/Library.h"
#include "core/items/ItemsNames.h"

namespace GameCore {

using ItemsDefinition::ItemsNames;

PremiumInventoryItemsNamesListBuilder::PremiumInventoryItemsNamesListBuilder(
    std::shared_ptr<const GameItemsSettings::Library> library)
    : m_Library(library), m_Names(library) {}

std::vector<std::string> PremiumInventoryItemsNamesListBuilder::Build(std::string_view category) const {
    std::vector<std::string> list = m_Names.Build(category);
    const std::string premium = ItemsNames::Premium(category);
    m_Names.Build([&premium](int index) { return ItemsNames::GetName(premium, index); }, list);
    const auto payment = [this](const std::string& name) {
        // The result is used without a null test, relying on each name having just been found in
        // this same library.
        return m_Library->GetItem(name)->PaymentPerMonth;
    };
    // Equal payments keep the plain item first.
    std::stable_sort(list.begin(), list.end(),
                     [&](const std::string& a, const std::string& b) { return payment(a) < payment(b); });
    return list;
}

}  // namespace GameCore
