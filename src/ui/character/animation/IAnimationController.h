#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CharacterView {

// What the automatic play asks before each gesture.
class IAnimationController {
public:
    virtual ~IAnimationController() = default;
    virtual std::string_view IdleAnimationName() const = 0;
    virtual std::pair<float, float> WaitingDurationRange() const = 0;
    virtual std::vector<std::string> GetAvailableAnimationsNames() const = 0;
};

}  // namespace CharacterView
