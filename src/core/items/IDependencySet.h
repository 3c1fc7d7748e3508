#pragma once

#include <string_view>
#include <vector>

#include "core/items/Dependency.h"

namespace GameCore {

// The levels each held item needs in other categories, recorded while it is held.
class IDependencySet {
public:
    virtual ~IDependencySet() = default;
    virtual void Add(std::string_view itemName, const std::vector<Dependency>& dependencies) = 0;
    virtual void Remove(std::string_view itemName) = 0;
    // Forgets every entry, before a saved game's items are restored.
    virtual void Clear() = 0;
};

}  // namespace GameCore
