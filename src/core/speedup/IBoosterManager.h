#pragma once

#include <string_view>

namespace GameView {

// Implemented by the boosters (businesses, bank, investments and boosters). Without it no booster
// is active.
class IBoosterManager {
public:
    static constexpr std::string_view SpeedUpBooster = "SpeedUp";

    virtual ~IBoosterManager() = default;
    virtual bool IsActive(std::string_view boosterName) const = 0;

    // Never on without the boosters.
    static bool IsSpeedUpMachineOn(const IBoosterManager* boosters) {
        return boosters && boosters->IsActive(SpeedUpBooster);
    }
};

}  // namespace GameView
