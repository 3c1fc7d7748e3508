#pragma once

#include <functional>

#include "engine/Vector2.h"

namespace Meta::RocketLogic {

// The screen's hammers over the rocket's parts.
class IHammerCreator {
public:
    using HammerId = int;

    virtual ~IHammerCreator() = default;
    virtual HammerId Create(engine::Vector2 position, std::function<void()> onClick) = 0;
    // Hides the hammer and forgets its click action.
    virtual void Remove(HammerId hammer) = 0;
};

}  // namespace Meta::RocketLogic
