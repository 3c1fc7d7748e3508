/*
 * Builds cells from one template path and ignores the item, so every item shares one cache ID and
 * one height.
 */
#include "ui/items/factories/ResourceItemsFactory.h"

#include <utility>

#include "engine/Component.h"

namespace ItemsListView {

using ItemsView::ItemPtr;

ResourceItemsFactory::ResourceItemsFactory(std::shared_ptr<engine::Engine> engine, std::string resourcePath)
    : m_Prefab(std::move(engine), std::move(resourcePath)) {}

std::string ResourceItemsFactory::GetCacheID(const ItemPtr&) {
    return m_Prefab.Path();
}

engine::GameObject* ResourceItemsFactory::Create(const ItemPtr&) {
    // Get() repeats the lookup while the template is missing, so creation starts to work once it
    // is registered.
    if (m_Prefab.Get() == nullptr) {
        return nullptr;
    }
    return m_Prefab.Engine().GetTemplates().Instantiate(m_Prefab.Path(), nullptr, [](engine::Component&) {});
}

float ResourceItemsFactory::GetHeight(const ItemPtr&) {
    return m_Prefab.Height();
}

}  // namespace ItemsListView
