#pragma once

#include "minigames/slots/bet/IncomeBetLimits.h"

namespace SlotsIntegration {

// A month's income of the job, the investments and the businesses without boosters, times the
// multiplier. Not part of the game's composition.
class FullIncomeBetLimits final : public IncomeBetLimits {
public:
    using IncomeBetLimits::IncomeBetLimits;

protected:
    ProjectUtils::BigNumber EvaluateMaxValue() const override;
};

}  // namespace SlotsIntegration
