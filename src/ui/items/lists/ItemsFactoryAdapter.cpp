/*
 * Bridges the cell factory to the lazy list and reuses parked objects when a cache is present.
 * Create and Release both take their key from GetCacheID, so an object is found again only under
 * the ID it was parked with.
 */
#include "ui/items/lists/ItemsFactoryAdapter.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace ItemsListView {

ItemsFactoryAdapter::ItemsFactoryAdapter(std::shared_ptr<ItemsView::IItemsFactory> factory,
                                         std::shared_ptr<ProjectUtils::GameObjectsCache> cache)
    : m_Factory(std::move(factory)), m_Cache(std::move(cache)) {
    if (!m_Factory) {
        throw std::invalid_argument("ItemsFactoryAdapter: the factory is required");
    }
}

float ItemsFactoryAdapter::GetHeight(const ItemsView::ItemPtr& item) {
    return m_Factory->GetHeight(item);
}

engine::GameObject* ItemsFactoryAdapter::Create(const ItemsView::ItemPtr& item, float) {
    const std::string id = m_Factory->GetCacheID(item);
    if (m_Cache) {
        if (engine::GameObject* parked = m_Cache->Take(id)) {
            // A parked object still shows its former item, so it is refilled before it is
            // returned.
            m_Factory->Set(*parked, item);
            return parked;
        }
    }
    return m_Factory->Create(item);
}

bool ItemsFactoryAdapter::Release(engine::GameObject* transform, const ItemsView::ItemPtr& item) {
    if (!m_Cache || !m_Cache->GetContainer()) {
        // False tells the caller that the object was not parked.
        return false;
    }
    m_Cache->Add(m_Factory->GetCacheID(item), transform);
    return true;
}

}  // namespace ItemsListView
