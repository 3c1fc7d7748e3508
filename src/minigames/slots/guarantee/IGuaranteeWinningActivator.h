#pragma once

namespace SlotsIntegration {

// Buys the guaranteed-win spins of one activation.
class IGuaranteeWinningActivator {
public:
    virtual ~IGuaranteeWinningActivator() = default;
    virtual void Activate() = 0;
};

}  // namespace SlotsIntegration
