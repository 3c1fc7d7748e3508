#pragma once

#include <string>

namespace GameCore {

// Whether the feature with the tag is open to the player.
class IGuard {
public:
    virtual ~IGuard() = default;
    virtual const std::string& Tag() const = 0;
    virtual bool IsAvailable() const = 0;
};

}  // namespace GameCore
