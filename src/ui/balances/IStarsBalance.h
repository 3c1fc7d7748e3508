#pragma once

#include <cstdint>

// What the screens need of the stars, which come with the rocket meta game. Injected as optional:
// without it the player has no stars.
namespace MetaIntegration {

// Implemented by the stars balance of the meta game.
class IStarsBalance {
public:
    virtual ~IStarsBalance() = default;
    virtual std::uint32_t Value() const = 0;
};

}  // namespace MetaIntegration
