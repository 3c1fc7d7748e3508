#pragma once

#include <functional>
#include <string>

namespace Meta::RocketLogic {

// The window whose fields change the grade of a built part, and the rocket's design switch.
class IReplacementWindow {
public:
    virtual ~IReplacementWindow() = default;
    virtual void ActivateField(const std::string& questKey, const std::string& selectedGrade,
                               std::function<void()> onClick) = 0;
    virtual void DeactivateField(const std::string& questKey) = 0;
    virtual void Hide() = 0;
    // Shows the rocket in its other design.
    virtual void FlipDesign() = 0;
};

}  // namespace Meta::RocketLogic
