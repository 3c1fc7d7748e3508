#pragma once

#include <cstdint>
#include <string_view>

namespace Tutorial {

// Which tutorial stages the player has passed; implemented by the tutorial. While nothing is
// bound the screens behave as after the tutorial.
class ITutorialProgress {
public:
    static constexpr std::string_view MainPartEnd = "MainPartEnd";

    virtual ~ITutorialProgress() = default;
    virtual bool IsPassed(std::string_view stage) const = 0;
    // A stage is playing now.
    virtual bool IsRunning() const { return false; }
    // That stage is playing now.
    virtual bool IsStageRunning(std::string_view) const { return false; }
    // Grows with every change of what IsPassed answers; 0 when not counted, and then every
    // answer must be asked again.
    virtual std::uint64_t Revision() const { return 0; }
};

}  // namespace Tutorial
