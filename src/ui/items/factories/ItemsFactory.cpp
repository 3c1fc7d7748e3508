/*
 * Makes list cells from one template: the prefab's path is both the cache id and the path the
 * object factory builds from, so it is the same for every item. The item only decides what the
 * cell shows and which height is asked of the prefab.
 */
#include "ui/items/factories/ItemsFactory.h"

#include <utility>

#include "ui/items/baseviews/ItemsHelper.h"
#include "values/Assert.h"

namespace ItemsView {

void HandItem(engine::GameObject& cell, const ItemPtr& item) {
    BaseItemsView::ItemsHelper::SetItem(cell, item);
}

ItemsFactory::ItemsFactory(std::shared_ptr<engine::Engine> engine,
                           std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                           std::string resourcesPath)
    : m_Factory(std::move(factory)), m_Prefab(std::move(engine), std::move(resourcesPath)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
}

std::string ItemsFactory::GetCacheID(const ItemPtr&) {
    return m_Prefab.Path();
}

engine::GameObject* ItemsFactory::Create(const ItemPtr& item) {
    // Without a prefab the object factory is not asked at all, so callers must be ready for a null
    // cell.
    if (m_Prefab.Get() == nullptr) {
        return nullptr;
    }
    engine::GameObject* cell = m_Factory->Create(m_Prefab.Path());
    if (cell != nullptr) {
        HandItem(*cell, item);
    }
    return cell;
}

void ItemsFactory::Set(engine::GameObject& cell, const ItemPtr& item) {
    HandItem(cell, item);
}

float ItemsFactory::GetHeight(const ItemPtr& item) {
    return m_Prefab.HeightOf(item);
}

}  // namespace ItemsView
