/*
 * Describes a batch of copies of one template and makes them lazily: each call of the function
 * from GetItems creates one copy, paired with the cache key, until the count is reached.
 */
#include "util/ui/SimpleGameObjectsCacheFiller.h"

#include "values/Assert.h"

namespace ProjectUtils {

// The path is passed twice, as template path and as key, so it is copied rather than moved.
SimpleGameObjectsCacheFiller::SimpleGameObjectsCacheFiller(std::shared_ptr<IGameObjectFactory> factory,
                                                           std::string resourcesPath, int itemsCount)
    : SimpleGameObjectsCacheFiller(std::move(factory), resourcesPath, resourcesPath, itemsCount) {}

SimpleGameObjectsCacheFiller::SimpleGameObjectsCacheFiller(std::shared_ptr<IGameObjectFactory> factory,
                                                           std::string resourcesPath, std::string cacheID,
                                                           int itemsCount)
    : m_Factory(std::move(factory)),
      m_ResourcesPath(std::move(resourcesPath)),
      m_CacheID(std::move(cacheID)),
      m_ItemsCount(itemsCount) {
    // The members are checked, not the parameters, which have been moved from by now.
    DebugUtils::Assert::IsNotNull(m_Factory);
    DebugUtils::Assert::IsNotEmpty(m_ResourcesPath);
    DebugUtils::Assert::IsNotEmpty(m_CacheID);
    DebugUtils::Assert::IsTrue(m_ItemsCount > 0);
}

IGameObjectsCacheFiller::Items SimpleGameObjectsCacheFiller::GetItems() {
    // It holds a bare this, so the filler must outlive it. Each GetItems call starts again from 0:
    // with a count of 2 it gives two items, then nullopt from there on.
    return [this, made = 0]() mutable -> std::optional<CacheItem> {
        if (made >= m_ItemsCount) {
            return std::nullopt;
        }
        ++made;
        return CacheItem{m_CacheID, m_Factory->Create(m_ResourcesPath)};
    };
}

}  // namespace ProjectUtils
