#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "boosters/views/IBoosterIndicator.h"

namespace GameBoosters {

class IBoosterIndicatorsSet {
public:
    virtual ~IBoosterIndicatorsSet() = default;
    // The indicators with time left, paused ones too, in the panel's order.
    virtual std::vector<std::shared_ptr<IBoosterIndicator>> GetActiveIndicators() const = 0;
    // Moves on whenever a booster changes other than by its time running down: while it stands, no
    // indicator joins the active ones.
    virtual std::uint64_t Revision() const = 0;
};

}  // namespace GameBoosters
