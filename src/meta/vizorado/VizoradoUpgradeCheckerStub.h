#pragma once

#include "meta/vizorado/IVizoradoUpgradeChecker.h"

namespace Vizorado {

// The machine can always be upgraded.
class VizoradoUpgradeCheckerStub final : public IVizoradoUpgradeChecker {
public:
    bool IsUpgradeAvailable() const override { return true; }
    UpgradeStatus GetStatus() const override { return UpgradeStatus::Available; }
};

}  // namespace Vizorado
