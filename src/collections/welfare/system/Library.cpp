/*
 * Answers lookups by asking the catalogue for its rows and passing each row found to the factory,
 * which gives the live service. The lists go through Wrap, so they keep the catalogue's order and
 * length. Nothing is cached here: each call asks the factory anew.
 */
#include "collections/welfare/system/Library.h"

#include <utility>

#include "values/Assert.h"

namespace WelfareSystem {

Library::Library(std::shared_ptr<const WelfareItems::Library> library,
                 std::shared_ptr<const IFactory> itemsFactory)
    : m_Library(std::move(library)), m_ItemsFactory(std::move(itemsFactory)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_ItemsFactory);
}

ItemPtr Library::GetItem(std::string_view name) const {
    const WelfareItems::ItemPtr item = m_Library->GetItem(name);
    // The factory is not called for an unknown name, because a live service asserts that it has a
    // row.
    return item ? m_ItemsFactory->Create(item) : nullptr;
}

std::vector<ItemPtr> Library::Wrap(const std::vector<WelfareItems::ItemPtr>& items) const {
    std::vector<ItemPtr> result;
    result.reserve(items.size());
    for (const WelfareItems::ItemPtr& item : items) {
        result.push_back(m_ItemsFactory->Create(item));
    }
    return result;
}

std::vector<ItemPtr> Library::GetItems(std::string_view category) const {
    return Wrap(m_Library->GetItems(category));
}

std::vector<ItemPtr> Library::GetItems(std::string_view category, std::string_view section) const {
    return Wrap(m_Library->GetItems(category, section));
}

std::vector<ItemPtr> Library::GetAllItems() const {
    return Wrap(m_Library->GetAllItems());
}

std::vector<ServicePtr> Library::GetServices(std::string_view category, std::string_view section) const {
    const std::vector<ItemPtr> items = GetItems(category, section);
    // The range constructor converts each item pointer to a pointer to the service interface; the
    // services themselves are shared, not copied.
    return {items.begin(), items.end()};
}

std::optional<ProjectUtils::BigNumber> Library::GetCost(std::string_view itemName) const {
    const ItemPtr item = GetItem(itemName);
    if (!item) {
        return std::nullopt;
    }
    // The price comes from the live service, so it is the one its cost counter asks now, not the
    // bare table cost.
    return item->Cost();
}

}  // namespace WelfareSystem
