/*
 * Routes each factory call to the factory registered for the item's category. All four interface
 * methods go through Select, so they agree on the factory as long as the registrations and the
 * item's category stay the same.
 */
#include "ui/items/factories/AggregateItemsFactory.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsListView {

using ItemsView::IItemsFactory;
using ItemsView::ItemPtr;

AggregateItemsFactory::AggregateItemsFactory(ItemsView::ItemsFactoryPtr defaultFactory)
    : m_DefaultFactory(std::move(defaultFactory)) {}

void AggregateItemsFactory::SetFactory(std::string_view category, ItemsView::ItemsFactoryPtr factory) {
    DebugUtils::Assert::IsNotEmpty(category);
    DebugUtils::Assert::IsNotNull(factory);
    // Replaces an earlier entry, where a plain insert would keep the old one.
    m_Factories.insert_or_assign(std::string(category), std::move(factory));
}

// With only category "A" registered, an item of "B" gets the default factory, as does a null item.
// The pointer is borrowed and may be null.
IItemsFactory* AggregateItemsFactory::Select(const ItemPtr& item) const {
    if (item != nullptr) {
        if (auto it = m_Factories.find(item->Category()); it != m_Factories.end()) {
            return it->second.get();
        }
    }
    return m_DefaultFactory.get();
}

std::string AggregateItemsFactory::GetCacheID(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    // Without a factory the calls degrade quietly: an empty ID here, then a null cell, an
    // untouched cell and a height of 0.
    return factory != nullptr ? factory->GetCacheID(item) : std::string();
}

engine::GameObject* AggregateItemsFactory::Create(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    return factory != nullptr ? factory->Create(item) : nullptr;
}

void AggregateItemsFactory::Set(engine::GameObject& cell, const ItemPtr& item) {
    if (IItemsFactory* factory = Select(item)) {
        factory->Set(cell, item);
    }
}

float AggregateItemsFactory::GetHeight(const ItemPtr& item) {
    IItemsFactory* factory = Select(item);
    return factory != nullptr ? factory->GetHeight(item) : 0.0f;
}

}  // namespace ItemsListView
