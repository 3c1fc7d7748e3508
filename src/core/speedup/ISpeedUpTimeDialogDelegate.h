#pragma once

#include "core/speedup/GameSpeed.h"
#include "values/Duration.h"

namespace GameView {

// What a speed dialog asks (the dialog screen's IDelegate).
class ISpeedUpTimeDialogDelegate {
public:
    virtual ~ISpeedUpTimeDialogDelegate() = default;
    virtual bool HasUnlimitedUse() const = 0;
    virtual bool IsLimitedUseAvailable(GameSpeed speed) const = 0;
    virtual ProjectUtils::Duration GetLimitedUseDuration(GameSpeed speed) const = 0;
};

}  // namespace GameView
