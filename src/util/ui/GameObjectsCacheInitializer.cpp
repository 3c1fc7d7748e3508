/*
 * Parks the fillers' objects one at a time, yielding after each so that the work can be spread
 * over frames. The total is summed from ItemsCount before the first object is made, and the cache
 * needs its container by then, as Add does nothing without one.
 */
#include "util/ui/GameObjectsCacheInitializer.h"

#include "values/Assert.h"

namespace ProjectUtils {

GameObjectsCacheInitializer::GameObjectsCacheInitializer(
    std::vector<std::shared_ptr<IGameObjectsCacheFiller>> fillers, std::shared_ptr<GameObjectsCache> cache)
    : m_Fillers(std::move(fillers)), m_Cache(std::move(cache)) {
    DebugUtils::Assert::IsNotNull(m_Cache);
}

engine::Routine GameObjectsCacheInitializer::Init() {
    int total = 0;
    for (const auto& filler : m_Fillers) {
        total += filler->ItemsCount();
    }
    int made = 0;
    for (const auto& filler : m_Fillers) {
        IGameObjectsCacheFiller::Items items = filler->GetItems();
        while (std::optional<CacheItem> item = items()) {
            m_Cache->Add(item->Key, item->Object);
            ++made;
            // A total of zero reports 1 instead of dividing by zero.
            co_yield engine::Progress{total > 0 ? static_cast<float>(made) / static_cast<float>(total)
                                                : 1.0f};
        }
    }
}

}  // namespace ProjectUtils
