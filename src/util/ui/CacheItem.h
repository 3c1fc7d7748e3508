#pragma once

#include <string>

#include "engine/GameObject.h"

namespace ProjectUtils {

// One object made in advance for the objects cache, with the key it is parked under.
struct CacheItem {
    std::string Key;
    engine::GameObject* Object = nullptr;
};

}  // namespace ProjectUtils
