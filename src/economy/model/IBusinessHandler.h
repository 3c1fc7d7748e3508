#pragma once

#include <cstdint>
#include <string>

namespace BusinessSystem {

// The business events other features receive.
class IBusinessHandler {
public:
    virtual ~IBusinessHandler() = default;
    virtual void OnBusinessBought(const std::string& businessName) = 0;
    // level is the upgrade number just stored: the level before the upgrade.
    virtual void OnBusinessUpgraded(const std::string& businessName, std::uint32_t level, bool isFree) = 0;
    virtual void OnManagerBought(const std::string& businessName) = 0;
    virtual void OnMegaManagerBought(const std::string& businessName) = 0;
    virtual void OnAutoCollectBought() = 0;
};

}  // namespace BusinessSystem
