#pragma once

#include <optional>
#include <string>

namespace GameView {

// Says how to unlock the feature behind one guard tag.
class IGuardUnlockInfo {
public:
    virtual ~IGuardUnlockInfo() = default;
    virtual const std::string& Name() const = 0;
    virtual std::optional<std::string> GetUnlockDescription() const = 0;
};

}  // namespace GameView
