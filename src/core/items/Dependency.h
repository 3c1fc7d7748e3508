#pragma once

#include <cstdint>
#include <string>

namespace GameCore {

// A level another category must keep while the item is held.
struct Dependency {
    std::string Category;
    std::uint32_t Level = 0;

    friend bool operator==(const Dependency&, const Dependency&) = default;
};

}  // namespace GameCore
