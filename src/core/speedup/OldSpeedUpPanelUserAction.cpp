/*
 * Decides what a tap on a speed button leads to. The checks run in a fixed order: first whether
 * the speed is available at all, then whether the speed-up machine is on, and only then the choice
 * between a dialog and a hint. Only the machine's branch calls the manager.
 */
#include "core/speedup/OldSpeedUpPanelUserAction.h"

#include <memory>
#include <string>

#include "core/IDialogManager.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/PopUpHintLocation.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "core/speedup/SpeedUpManager.h"
#include "di/Optional.h"
#include "values/Assert.h"

namespace GameView {

OldSpeedUpPanelUserAction::OldSpeedUpPanelUserAction(std::shared_ptr<SpeedUpManager> manager,
                                                     std::shared_ptr<SpeedUpEffectTimer> effectTimer,
                                                     di::Optional<IBoosterManager> boosters,
                                                     di::Optional<IPopUpHintManager> hints,
                                                     di::Optional<IDialogManager> dialogs)
    : m_Manager(std::move(manager)),
      m_EffectTimer(std::move(effectTimer)),
      m_Boosters(std::move(boosters)),
      m_Hints(std::move(hints)),
      m_Dialogs(std::move(dialogs)) {
    DebugUtils::Assert::IsNotNull(m_Manager);
    DebugUtils::Assert::IsNotNull(m_EffectTimer);
}

void OldSpeedUpPanelUserAction::SetSpeed(GameSpeed speed, engine::RectTransform* source) {
    // Comes before the machine check, so an unavailable speed gets the hint even with the machine
    // on.
    if (!m_EffectTimer->IsAvailable(speed)) {
        ShowHint(NoConnectionHint, source);
        return;
    }
    // Also false when no booster manager is bound, which leads to the dialogs.
    if (IBoosterManager::IsSpeedUpMachineOn(m_Boosters.get())) {
        m_Manager->SetSpeed(speed);
        return;
    }
    switch (speed) {
        case GameSpeed::Zero:
            OpenDialog(PauseDialog);
            break;
        case GameSpeed::Normal:
            OpenDialog(ResumeDialog);
            break;
        case GameSpeed::First:
            ShowHint(NeedSpeedUpMachineHint, source);
            break;
        // Another has neither dialog nor hint, so the tap does nothing.
        default:
            break;
    }
}

void OldSpeedUpPanelUserAction::ShowHint(const std::string& text, engine::RectTransform* source) {
    if (m_Hints) {
        m_Hints->Show(text, source, PopUpHintLocation::Center, true);
    }
}

void OldSpeedUpPanelUserAction::OpenDialog(const std::string& name) {
    // Without a dialog manager, a tap on pause or normal has no effect unless the machine is on.
    if (m_Dialogs) {
        m_Dialogs->Open(name);
    }
}

}  // namespace GameView
