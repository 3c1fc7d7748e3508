#pragma once

#include <string_view>

namespace RewardSystem {

// The cars collection as rewards reach it: a car granted by name, and whether it is collected. Bound by the
// collections; while unbound car rewards grant nothing and are never useless.
class ICarsRewardCollection {
public:
    virtual ~ICarsRewardCollection() = default;
    // Unknown names do nothing.
    virtual void Collect(std::string_view itemName) = 0;
    virtual bool IsCollected(std::string_view itemName) const = 0;
};

}  // namespace RewardSystem
