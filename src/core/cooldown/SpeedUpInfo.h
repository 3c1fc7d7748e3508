#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/IDurationInfo.h"
#include "di/Deps.h"

namespace ItemsCooldown {

// What the rewarded-video flow needs to shorten the item cooldown from its "InventorySpeedUp"
// location.
class SpeedUpInfo {
public:
    static constexpr int InventorySpeedUp = 1100;

    using Inject = di::Deps<Cooldown, IDurationInfo>;

    SpeedUpInfo(std::shared_ptr<Cooldown> cooldown, std::shared_ptr<const IDurationInfo> durations);

    int Location() const { return InventorySpeedUp; }
    // The time left of the running cooldown and the item's full duration.
    std::pair<TimeSpan, TimeSpan> GetRemainAndTotalDuration(std::string_view itemName) const;
    // Shortens the running cooldown, whichever item is named.
    void SpeedUp(std::string_view itemName, TimeSpan duration);

private:
    std::shared_ptr<Cooldown> m_Cooldown;
    std::shared_ptr<const IDurationInfo> m_Durations;
};

}  // namespace ItemsCooldown
