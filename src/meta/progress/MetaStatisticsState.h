#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace MetaSceneIntegration {

// The stars paid for the rocket over every life.
struct MetaStatisticsState {
    std::int32_t TotalStarsSpent = 0;

    void Assign(const MetaStatisticsState& rhs) { TotalStarsSpent = rhs.TotalStarsSpent; }
};

SAVE_RECORD(MetaStatisticsState, TotalStarsSpent)

}  // namespace MetaSceneIntegration
