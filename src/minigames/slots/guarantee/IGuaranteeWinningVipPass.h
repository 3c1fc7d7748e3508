#pragma once

namespace SlotsIntegration {

// The VIP pass of the slots: while it is active the guaranteed-win offer is never locked.
class IGuaranteeWinningVipPass {
public:
    virtual ~IGuaranteeWinningVipPass() = default;
    virtual bool IsActive() const = 0;
};

// Whether the screen shows that the VIP pass runs.
class IGuaranteeWinningVipPassIndicator {
public:
    virtual ~IGuaranteeWinningVipPassIndicator() = default;
    virtual bool IsVisible() const = 0;
};

}  // namespace SlotsIntegration
