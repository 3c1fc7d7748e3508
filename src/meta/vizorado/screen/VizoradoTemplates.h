#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "frame/objects/DialogTemplate.h"

namespace VizoradoView {

// The money machine's layer, its button on the main view and its x2 offer.
//   layer: "Title", "Level", "PerClick", "IncomePerSec", "MachineBack" (where banknotes fall),
//          "Machine" (the tap area, throwing its banknotes), "Energy" (its bar "Energy/Fill"),
//          "Controls" ("Upgrade", or "UpgradeLocked" while no upgrade may be bought; "X2" with its
//          "Timer"), "TimerLayer" ("Time", the bar "Progress/Fill")
//   "Prefabs/VizoradoButton": the main view's button, lower left above the mini-games', with "Icon"
struct VizoradoTemplates {
    static constexpr std::string_view ButtonPath = "Prefabs/VizoradoButton";
    static constexpr std::string_view BanknotePath = "Prefabs/VizoradoBanknote";
    static constexpr ProjectUtils::DialogTemplate MultiplierDialog{"VizoradoMultiplier",
                                                                   "Prefabs/VizoradoMultiplierDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {MultiplierDialog};
    // The guard that opens the machine's button.
    static constexpr std::string_view GuardTag = "Vizorado";
    // The main-view button's marker, which the lessons and the idle hints point at.
    static constexpr std::string_view TutorialMarker = "Vizorado";
    // The machine's tap area and its upgrade button, for the machine's lesson.
    static constexpr std::string_view TapMarker = "Tap";
    static constexpr std::string_view UpgradeMarker = "Upgrade";

    static constexpr float ButtonSize = 56.0f;
    static constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr engine::Rgba Light{0xFF, 0xF8, 0xEC, 0xFF};

    static void Register(engine::Templates& templates);
};

}  // namespace VizoradoView
