#pragma once

#include "engine/Behaviour.h"
#include "values/BigNumber.h"

namespace ItemsView {

// Its own object is shown only for a price that is not 0.
class CostVisibilityBehaviour final : public engine::Behaviour {
public:
    void SetCost(const ProjectUtils::BigNumber& amount);
};

}  // namespace ItemsView
