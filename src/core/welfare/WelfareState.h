#pragma once

#include <cstdint>

#include "core/welfare/LifeEnergy.h"
#include "frame/save/SaveRecord.h"

namespace GameCore {

struct WelfareState {
    double Health = 0.0;
    double Happiness = 0.0;
    std::uint32_t Age = 0;
    // Months.
    double LifeEnergy = 0.0;
};

SAVE_RECORD(WelfareState, Health, Happiness, Age, LifeEnergy)

}  // namespace GameCore
