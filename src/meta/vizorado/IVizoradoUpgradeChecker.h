#pragma once

#include "meta/vizorado/UpgradeStatus.h"

namespace Vizorado {

// Whether the machine may be upgraded now, and what stands in the way when not.
class IVizoradoUpgradeChecker {
public:
    virtual ~IVizoradoUpgradeChecker() = default;
    virtual bool IsUpgradeAvailable() const = 0;
    virtual UpgradeStatus GetStatus() const = 0;
};

}  // namespace Vizorado
