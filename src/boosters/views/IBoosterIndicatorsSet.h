#pragma once

#include <memory>
#include <vector>

#include "boosters/views/IBoosterIndicator.h"

namespace GameBoosters {

class IBoosterIndicatorsSet {
public:
    virtual ~IBoosterIndicatorsSet() = default;
    // The indicators with time left, paused ones too, in the panel's order.
    virtual std::vector<std::shared_ptr<IBoosterIndicator>> GetActiveIndicators() const = 0;
};

}  // namespace GameBoosters
