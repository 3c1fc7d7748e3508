/*
 * Decides what a tap on the speed panel does and what its buttons and dialogs report. The panel
 * delegate answers from the current speed and forwards taps to the user action, which changes the
 * speed, opens a dialog or shows a hint. Boosters, hints and dialogs are optional: without
 * boosters the machine counts as off, and without the others the hint or dialog is skipped.
 */
#include "core/speedup/SpeedUpPanel.h"

#include "values/Assert.h"

namespace GameView {
namespace {

bool IsSpeedUpMachineOn(const di::Optional<IBoosterManager>& boosters) {
    return boosters && boosters->IsActive(IBoosterManager::SpeedUpBooster);
}

}  // namespace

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
    // Comes before the machine check, so a pause without the server clock gives the connection
    // hint even when the machine is on. An untimed speed passes here in any case.
    if (!m_EffectTimer->IsAvailable(speed)) {
        ShowHint(NoConnectionHint, source);
        return;
    }
    if (IsSpeedUpMachineOn(m_Boosters)) {
        m_Manager->SetSpeed(speed);
        return;
    }
    // Without the machine no branch changes the speed. The current speed is not looked at, so a
    // request for Normal at Normal still opens the resume dialog.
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
    if (m_Dialogs) {
        m_Dialogs->Open(name);
    }
}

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

bool OldSpeedUpTimePanelDelegate::IsActive(GameSpeed speed) const {
    if (speed == m_SpeedSwitcher->GetCurrentSpeed()) {
        return false;
    }
    // First needs the machine to look active. At Normal speed with the machine off, First gives
    // false here but true from IsInteractable, so a tap can still lead to the hint.
    return speed != GameSpeed::First || IsSpeedUpMachineOn(m_Boosters);
}

bool OldSpeedUpTimePanelDelegate::IsInteractable(GameSpeed speed) const {
    return speed != m_SpeedSwitcher->GetCurrentSpeed();
}

SpeedUpTimeDialogDelegate::SpeedUpTimeDialogDelegate(di::Optional<IBoosterManager> boosters,
                                                     std::shared_ptr<SpeedUpEffectTimer> effectTimer)
    : m_Boosters(std::move(boosters)), m_EffectTimer(std::move(effectTimer)) {
    DebugUtils::Assert::IsNotNull(m_EffectTimer);
}

bool SpeedUpTimeDialogDelegate::HasUnlimitedUse() const {
    return IsSpeedUpMachineOn(m_Boosters);
}

ProjectUtils::Duration SpeedUpTimeDialogDelegate::GetLimitedUseDuration(GameSpeed speed) const {
    // A zero duration means that the speed has no time limit, not that it cannot be used.
    return ProjectUtils::Duration(m_EffectTimer->GetEffectDuration(speed));
}

}  // namespace GameView
