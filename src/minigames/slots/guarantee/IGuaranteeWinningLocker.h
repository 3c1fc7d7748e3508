#pragma once

#include "platform/culture/Culture.h"

namespace SlotsIntegration {

// Whether the guaranteed-win offer may be bought now, and how long until it may again.
class IGuaranteeWinningLocker {
public:
    virtual ~IGuaranteeWinningLocker() = default;
    virtual bool IsLocked() const = 0;
    // An activation uses a charge.
    virtual void ReportActivation() = 0;
    virtual platform::TimeSpan GetTimeRemains() const = 0;
};

}  // namespace SlotsIntegration
