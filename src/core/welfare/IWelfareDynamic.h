#pragma once

#include "core/welfare/WelfareType.h"

namespace GameCore {

// A monthly influence on health, happiness or life energy; decays are negative.
class IWelfareDynamic {
public:
    virtual ~IWelfareDynamic() = default;
    virtual WelfareType Type() const = 0;
    virtual double GetPerMonthValue() const = 0;
};

}  // namespace GameCore
