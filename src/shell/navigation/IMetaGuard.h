#pragma once

namespace GameView {

// Implemented by the rocket meta game's guard: whether stars can be bought (hard mode, the core
// game completed, or the spaceport built). Without the meta game stars are never sold.
class IMetaGuard {
public:
    virtual ~IMetaGuard() = default;
    virtual bool IsStarsPurchasingAvailable() const = 0;
};

}  // namespace GameView
