#pragma once

#include "core/welfare/WelfareType.h"

namespace GameCore {

// Scales the whole monthly change of its kind, gains included (0 stops it).
class IWelfareBooster {
public:
    virtual ~IWelfareBooster() = default;
    virtual WelfareType Type() const = 0;
    virtual double GetMultiplier() const = 0;
};

}  // namespace GameCore
