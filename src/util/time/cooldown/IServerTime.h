#pragma once

#include "platform/culture/Culture.h"

// Countdowns on server time rather than game time (business unlocks, rocket grades). A countdown
// keeps nothing in the save: its owner stores the start and the reductions it granted, and
// rebuilds the countdown through CooldownUpdater after a load.

namespace ServerCooldown {

using TimeSpan = platform::TimeSpan;
// The zero date-time means "not set".
using DateTime = platform::DateTime;

// The clock countdowns read: the server-synchronised clock, which can be untrusted for a while.
class IServerTime {
public:
    virtual ~IServerTime() = default;
    virtual bool IsAvailable() const = 0;
    virtual DateTime GetCurrentDateTime() const = 0;
};

}  // namespace ServerCooldown
