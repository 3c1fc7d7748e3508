#pragma once

#include <string_view>

#include "core/speedup/OldSpeedUpPanelUserAction.h"
#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "frame/objects/DialogTemplate.h"

namespace GameView {

// The speed panel of the main screen (today's date, the three speeds, the time left of a pause)
// and the panels of the speed dialogs.
struct SpeedUpTemplates {
    static constexpr std::string_view PanelPath = "Prefabs/SpeedUpTimePanel";
    static constexpr std::string_view OldPauseTimePath = "Prefabs/OldPauseTimeDialogPanel";
    static constexpr std::string_view OldResumeTimePath = "Prefabs/OldResumeTimeDialogPanel";
    static constexpr std::string_view PauseTimePath = "Prefabs/PauseTimeDialogPanel";
    static constexpr std::string_view SpeedUpTimePath = "Prefabs/SpeedUpTimeDialogPanel";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {OldSpeedUpPanelUserAction::PauseDialog, OldPauseTimePath},
        {OldSpeedUpPanelUserAction::ResumeDialog, OldResumeTimePath},
        {"PauseTime", PauseTimePath},
        {"SpeedUpTime", SpeedUpTimePath},
    };

    // Beside the bank's button.
    static constexpr float PanelWidth = 290.0f;
    static constexpr float PanelHeight = 56.0f;
    // The look of a speed that may be chosen, and of the current one.
    static constexpr engine::Rgba ActiveColour{0x3A, 0x86, 0xFF, 0xFF};
    static constexpr engine::Rgba NormalColour{0xB8, 0xB8, 0xB8, 0xFF};
    static constexpr float ActiveScale = 1.0f;
    static constexpr float NormalScale = 0.85f;

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
