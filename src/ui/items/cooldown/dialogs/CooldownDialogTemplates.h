/*
 * Holds the names, paths and text keys that the cooldown dialogs share, so the code that registers
 * a panel and the code that refers to it use the same constants.
 */
#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/TemplateSource.h"

namespace ItemsCooldownView {

// The panels of the dialogs that speed up and start an item's cooldown.
struct CooldownDialogTemplates {
    static constexpr ProjectUtils::DialogTemplate SpeedUpDialog{"SpeedUpCooldown",
                                                                "Prefabs/UpdateCooldownItemDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate StartDialog{"StartCooldown",
                                                              "Prefabs/GetCooldownItemDialogPanel"};
    // Copies of the two entries above, so it has to stay below them; a new dialog needs an entry
    // here and a builder in Register.
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {SpeedUpDialog, StartDialog};
    static constexpr std::string_view SpeedUpTitleKey = "GUI/CooldownSpeedUpTitle";
    static constexpr std::string_view StartMessageKey = "GUI/CooldownStartMessage";
    static constexpr std::string_view StartButtonKey = "GUI/CooldownStart";
    static constexpr std::string_view CloseKey = "GUI/Ok";

    static void Register(engine::Templates& templates);
};

}  // namespace ItemsCooldownView
