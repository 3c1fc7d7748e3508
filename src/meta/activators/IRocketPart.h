#pragma once

namespace Meta::RocketLogic {

// A quest's part on the rocket, drawn in one of the rocket's two designs.
class IRocketPart {
public:
    virtual ~IRocketPart() = default;
    virtual bool CanBeDisplayedInCurrentDesign() const = 0;
};

}  // namespace Meta::RocketLogic
