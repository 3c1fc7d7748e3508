#pragma once

#include <cstdint>
#include <string_view>

namespace ItemsCooldown {

// How long an item cools down, in whole seconds; 0 means the item is taken at once.
class IDurationInfo {
public:
    virtual ~IDurationInfo() = default;
    virtual std::uint32_t GetCooldownDuration(std::string_view itemName) const = 0;
};

}  // namespace ItemsCooldown
