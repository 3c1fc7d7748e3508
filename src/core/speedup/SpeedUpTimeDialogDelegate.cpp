/*
 * Answers the dialog's questions about use of a speed from the booster manager and the effect
 * timer, adding no state of its own.
 */
#include "core/speedup/SpeedUpTimeDialogDelegate.h"

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "di/Optional.h"
#include "values/Assert.h"
#include "values/Duration.h"

namespace GameView {

SpeedUpTimeDialogDelegate::SpeedUpTimeDialogDelegate(di::Optional<IBoosterManager> boosters,
                                                     std::shared_ptr<SpeedUpEffectTimer> effectTimer)
    : m_Boosters(std::move(boosters)), m_EffectTimer(std::move(effectTimer)) {
    DebugUtils::Assert::IsNotNull(m_EffectTimer);
}

bool SpeedUpTimeDialogDelegate::HasUnlimitedUse() const {
    // The booster manager is optional, so its pointer goes to a static function instead of being
    // dereferenced here.
    return IBoosterManager::IsSpeedUpMachineOn(m_Boosters.get());
}

// With the installer's durations, Zero yields five minutes and First yields zero.
ProjectUtils::Duration SpeedUpTimeDialogDelegate::GetLimitedUseDuration(GameSpeed speed) const {
    return ProjectUtils::Duration(m_EffectTimer->GetEffectDuration(speed));
}

}  // namespace GameView
