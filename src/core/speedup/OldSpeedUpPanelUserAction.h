#pragma once

#include <memory>
#include <string>

#include "core/IDialogManager.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "core/speedup/SpeedUpManager.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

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

}  // namespace GameView
