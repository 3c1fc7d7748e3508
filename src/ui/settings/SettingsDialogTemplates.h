#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace GameView {

// "Prefabs/SettingsDialogPanel": the "Settings" dialog with its switchers, "LanguageButton" (pushes
// "Language"), "RestartButton" (opens "Restart") and a close button. "Prefabs/LanguageDialogPanel":
// the "Language" dialog around the language list. "Prefabs/SettingsButton": the main view's control
// that opens "Settings".
struct SettingsDialogTemplates {
    static constexpr std::string_view Path = "Prefabs/SettingsDialogPanel";
    static constexpr std::string_view LanguagePath = "Prefabs/LanguageDialogPanel";
    static constexpr std::string_view ButtonPath = "Prefabs/SettingsButton";
    static constexpr std::string_view DialogName = "Settings";
    static constexpr std::string_view LanguageDialogName = "Language";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{DialogName, Path},
                                                               {LanguageDialogName, LanguagePath}};
    static constexpr float ButtonSize = 56.0f;
    static constexpr float ButtonMargin = 16.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
