#pragma once

#include <cstdint>

namespace GameView {

// One warning level over one value: 0 when all is well, higher when worse.
class IAlert {
public:
    virtual ~IAlert() = default;
    // The level of the last evaluation.
    virtual std::uint32_t CurrentLevel() const = 0;
    // Re-evaluates the level; true when it rose.
    virtual bool Update() = 0;
};

}  // namespace GameView
