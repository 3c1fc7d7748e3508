#pragma once

#include "meta/scene/RocketDesign.h"

namespace Meta::UI {

// Something on the rocket that follows its design.
class ISwitchedPart {
public:
    virtual ~ISwitchedPart() = default;
    virtual void SetRocketDesign(RocketDesign design) = 0;
};

}  // namespace Meta::UI
