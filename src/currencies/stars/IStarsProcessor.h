#pragma once

#include <cstdint>
#include <string_view>

namespace MetaIntegration {

// How every earning of stars enters the game. action: why they are granted ("MissedStar", an
// item's name, "Slots", a reward's own action); it may be empty.
class IStarsProcessor {
public:
    virtual ~IStarsProcessor() = default;
    virtual void ActivateStars(std::string_view action, std::uint32_t value) = 0;
};

}  // namespace MetaIntegration
