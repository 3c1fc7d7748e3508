#pragma once

#include <memory>
#include <string>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/SpeedUpServices.h"
#include "core/speedup/SpeedUpTimers.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "values/Duration.h"

namespace engine {
class RectTransform;
}

namespace GameView {

// What the speed panel asks (the panel screen's IDelegate).
class ISpeedUpTimePanelDelegate {
public:
    virtual ~ISpeedUpTimePanelDelegate() = default;
    // Shown in its active look.
    virtual bool IsActive(GameSpeed speed) const = 0;
    virtual bool IsInteractable(GameSpeed speed) const = 0;
    virtual bool IsTimerRunning() const = 0;
    virtual ProjectUtils::TimeSpan GetTimeRemain() const = 0;
    // source: the tapped panel, where hints show.
    virtual void SetSpeed(GameSpeed speed, engine::RectTransform* source) = 0;
};

// What a speed dialog asks (the dialog screen's IDelegate).
class ISpeedUpTimeDialogDelegate {
public:
    virtual ~ISpeedUpTimeDialogDelegate() = default;
    virtual bool HasUnlimitedUse() const = 0;
    virtual bool IsLimitedUseAvailable(GameSpeed speed) const = 0;
    virtual ProjectUtils::Duration GetLimitedUseDuration(GameSpeed speed) const = 0;
};

// A tap on a speed button of the panel: with the speed-up machine (the booster "SpeedUp") the
// speed changes at once; without it a pause or a return to normal goes through its dialog, and
// ten-times speed is refused with a hint.
class OldSpeedUpPanelUserAction {
public:
    static constexpr const char* NoConnectionHint = "GUI/NoConnection";
    static constexpr const char* NeedSpeedUpMachineHint = "GUI/NeedSpeedUpMachine";
    static constexpr const char* PauseDialog = "OldPauseTime";
    static constexpr const char* ResumeDialog = "OldResumeTime";

    using Inject = di::Deps<SpeedUpManager, SpeedUpEffectTimer, di::Optional<IBoosterManager>,
                            di::Optional<IPopUpHintManager>, di::Optional<IDialogManager>>;

    OldSpeedUpPanelUserAction(std::shared_ptr<SpeedUpManager> manager,
                              std::shared_ptr<SpeedUpEffectTimer> effectTimer,
                              di::Optional<IBoosterManager> boosters, di::Optional<IPopUpHintManager> hints,
                              di::Optional<IDialogManager> dialogs);

    void SetSpeed(GameSpeed speed, engine::RectTransform* source);

private:
    void ShowHint(const std::string& text, engine::RectTransform* source);
    void OpenDialog(const std::string& name);

    std::shared_ptr<SpeedUpManager> m_Manager;
    std::shared_ptr<SpeedUpEffectTimer> m_EffectTimer;
    di::Optional<IBoosterManager> m_Boosters;
    di::Optional<IPopUpHintManager> m_Hints;
    di::Optional<IDialogManager> m_Dialogs;
};

// The bound panel rules: any other speed may be tapped; ten-times speed looks active only with
// the speed-up machine.
class OldSpeedUpTimePanelDelegate final : public ISpeedUpTimePanelDelegate {
public:
    using Inject = di::Deps<OldSpeedUpPanelUserAction, GameSpeedSwitcher, SpeedUpEffectTimer,
                            di::Optional<IBoosterManager>>;

    OldSpeedUpTimePanelDelegate(std::shared_ptr<OldSpeedUpPanelUserAction> action,
                                std::shared_ptr<GameSpeedSwitcher> speedSwitcher,
                                std::shared_ptr<SpeedUpEffectTimer> effectTimer,
                                di::Optional<IBoosterManager> boosters);

    bool IsActive(GameSpeed speed) const override;
    bool IsInteractable(GameSpeed speed) const override;
    bool IsTimerRunning() const override { return m_EffectTimer->IsRunning(); }
    ProjectUtils::TimeSpan GetTimeRemain() const override { return m_EffectTimer->GetTimeRemain(); }
    void SetSpeed(GameSpeed speed, engine::RectTransform* source) override {
        m_Action->SetSpeed(speed, source);
    }

private:
    std::shared_ptr<OldSpeedUpPanelUserAction> m_Action;
    std::shared_ptr<GameSpeedSwitcher> m_SpeedSwitcher;
    std::shared_ptr<SpeedUpEffectTimer> m_EffectTimer;
    di::Optional<IBoosterManager> m_Boosters;
};

class SpeedUpTimeDialogDelegate final : public ISpeedUpTimeDialogDelegate {
public:
    using Inject = di::Deps<di::Optional<IBoosterManager>, SpeedUpEffectTimer>;

    SpeedUpTimeDialogDelegate(di::Optional<IBoosterManager> boosters,
                              std::shared_ptr<SpeedUpEffectTimer> effectTimer);

    // The speed-up machine is on.
    bool HasUnlimitedUse() const override;
    bool IsLimitedUseAvailable(GameSpeed speed) const override { return m_EffectTimer->IsAvailable(speed); }
    ProjectUtils::Duration GetLimitedUseDuration(GameSpeed speed) const override;

private:
    di::Optional<IBoosterManager> m_Boosters;
    std::shared_ptr<SpeedUpEffectTimer> m_EffectTimer;
};

}  // namespace GameView
