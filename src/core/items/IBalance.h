#pragma once

#include "values/BigNumber.h"

namespace GameCore {

// The character's coins as the item chain uses them.
class IBalance {
public:
    virtual ~IBalance() = default;
    virtual ProjectUtils::BigNumber Value() const = 0;
    virtual bool IsEnough(ProjectUtils::BigNumber amount) const = 0;
    // Only an amount above 0 is added.
    virtual void Add(ProjectUtils::BigNumber amount) = 0;
    // Only an amount above 0, and only when enough.
    virtual void Spend(ProjectUtils::BigNumber amount) = 0;
};

}  // namespace GameCore
