/*
 * Derives the look and the tappability of the speed buttons from the current speed and the
 * speed-up machine, keeping no state of its own about either.
 */
#include "core/speedup/OldSpeedUpTimePanelDelegate.h"

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/OldSpeedUpPanelUserAction.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "di/Optional.h"
#include "values/Assert.h"

namespace GameView {

OldSpeedUpTimePanelDelegate::OldSpeedUpTimePanelDelegate(std::shared_ptr<OldSpeedUpPanelUserAction> action,
                                                         std::shared_ptr<GameSpeedSwitcher> speedSwitcher,
                                                         std::shared_ptr<SpeedUpEffectTimer> effectTimer,
                                                         di::Optional<IBoosterManager> boosters)
    : m_Action(std::move(action)),
      m_SpeedSwitcher(std::move(speedSwitcher)),
      m_EffectTimer(std::move(effectTimer)),
      m_Boosters(std::move(boosters)) {
    DebugUtils::Assert::IsNotNull(m_Action);
    DebugUtils::Assert::IsNotNull(m_SpeedSwitcher);
    DebugUtils::Assert::IsNotNull(m_EffectTimer);
}

// At Normal without the machine, Zero looks active and First does not; with the machine both do.
// The current speed never looks active.
bool OldSpeedUpTimePanelDelegate::IsActive(GameSpeed speed) const {
    if (speed == m_SpeedSwitcher->GetCurrentSpeed()) {
        return false;
    }
    return speed != GameSpeed::First || IBoosterManager::IsSpeedUpMachineOn(m_Boosters.get());
}

// Leaves the machine out, unlike IsActive: First can be tapped without it, and the tap then
// reaches the action, which answers with a hint.
bool OldSpeedUpTimePanelDelegate::IsInteractable(GameSpeed speed) const {
    return speed != m_SpeedSwitcher->GetCurrentSpeed();
}

}  // namespace GameView
