/*
 * Adapts the booster manager and the effect timer to the dialog's interface, so that the dialog
 * depends on neither.
 */
#pragma once

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/ISpeedUpTimeDialogDelegate.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "values/Duration.h"

namespace GameView {

class SpeedUpTimeDialogDelegate final : public ISpeedUpTimeDialogDelegate {
public:
    using Inject = di::Deps<di::Optional<IBoosterManager>, SpeedUpEffectTimer>;

    SpeedUpTimeDialogDelegate(di::Optional<IBoosterManager> boosters,
                              std::shared_ptr<SpeedUpEffectTimer> effectTimer);

    // The speed-up machine is on.
    bool HasUnlimitedUse() const override;
    // A speed with a zero duration is available whatever the timer says; for a timed one the timer
    // decides.
    bool IsLimitedUseAvailable(GameSpeed speed) const override { return m_EffectTimer->IsAvailable(speed); }
    ProjectUtils::Duration GetLimitedUseDuration(GameSpeed speed) const override;

private:
    di::Optional<IBoosterManager> m_Boosters;
    // Must not be null: the constructor asserts it, and both limited-use methods dereference it.
    std::shared_ptr<SpeedUpEffectTimer> m_EffectTimer;
};

}  // namespace GameView
