/*
 * Answers the speed panel's questions by asking other objects each time. The current speed comes
 * from the switcher, the timer's state from the effect timer, and taps go to the action, which may
 * refuse them.
 */
#pragma once

#include <memory>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/ISpeedUpTimePanelDelegate.h"
#include "core/speedup/OldSpeedUpPanelUserAction.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "values/Duration.h"

namespace engine {
// A declaration is enough, because the pointer is only passed on.
class RectTransform;
}  // namespace engine

namespace GameView {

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
    // Does not check IsInteractable; the panel has to respect that itself. The speed may be
    // unchanged afterwards, as the action can show a hint or open a dialog instead.
    void SetSpeed(GameSpeed speed, engine::RectTransform* source) override {
        m_Action->SetSpeed(speed, source);
    }

private:
    std::shared_ptr<OldSpeedUpPanelUserAction> m_Action;
    std::shared_ptr<GameSpeedSwitcher> m_SpeedSwitcher;
    std::shared_ptr<SpeedUpEffectTimer> m_EffectTimer;
    // May be empty; First then never looks active.
    di::Optional<IBoosterManager> m_Boosters;
};

}  // namespace GameView
