#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/TemplateSource.h"
#include "ui/gameover/lastchance/GameOverDialogBehaviour.h"
#include "ui/gameover/lastchance/GameOverTrigger.h"

namespace GameView {

struct GameOverDialogTemplates {
    static constexpr const char* GameOver = "Prefabs/GameOverDialogPanel";
    static constexpr const char* Confirmation = "Prefabs/GameOverConfirmationDialogPanel";
    static constexpr const char* Restart = "Prefabs/RestartDialogPanel";
    static constexpr const char* HardModeRestart = "Prefabs/HardModeRestartDialogPanel";
    static constexpr std::string_view RestartDialog = "Restart";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {GameOverDialogBehaviour::ConfirmationDialog, Confirmation},
        {GameOverTrigger::DialogName, GameOver},
        // A life in hard mode shows its own panel.
        {RestartDialog, Restart, HardModeRestart},
    };

    static void Register(engine::Templates& templates);
    // The last-chance panel: "ChoicePanel" with "GiveUpButton", and "TimerPanel" with the
    // countdown's bar ("Track/Fill") and seconds ("Seconds").
    static void BuildGameOver(engine::GameObject& root);
};

}  // namespace GameView
