#pragma once

#include <functional>
#include <optional>

#include "util/ui/CacheItem.h"

namespace ProjectUtils {

// Objects start-up makes in advance and parks in the objects cache.
class IGameObjectsCacheFiller {
public:
    // Each call makes the next object; empty after the last.
    using Items = std::function<std::optional<CacheItem>()>;

    virtual ~IGameObjectsCacheFiller() = default;
    // How many objects GetItems makes.
    virtual int ItemsCount() const = 0;
    virtual Items GetItems() = 0;
};

}  // namespace ProjectUtils
