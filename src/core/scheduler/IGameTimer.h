#pragma once

#include <cstdint>
#include <string>

namespace GameCore {

// A feature's timer that counts game months (a pet's reward, an investment's payout). Its owner
// starts it again after every load.
class IGameTimer {
public:
    virtual ~IGameTimer() = default;
    // The key of the timer: timers of one name share their months.
    virtual const std::string& Name() const = 0;
    // Months per period.
    virtual std::uint32_t PeriodsCount() const = 0;
    // Whether months count now.
    virtual bool IsActive() const = 0;
};

}  // namespace GameCore
