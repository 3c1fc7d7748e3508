#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"

namespace ProjectUtils {

// One object made in advance for the objects cache, with the key it is parked under.
struct CacheItem {
    std::string Key;
    engine::GameObject* Object = nullptr;
};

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
