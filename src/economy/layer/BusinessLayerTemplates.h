#pragma once

#include <string_view>

#include "economy/layer/BusinessOfflineIncomeDialogBehaviour.h"
#include "economy/layer/ManagerDialogs.h"
#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "frame/objects/DialogTemplate.h"

namespace BusinessSystem::UI {

// The business layer, its cell with four faces, its dialogs and the main view's button.
//   layer: "Header" ("Title", "Income", "Exclamation"), "CollectAll" ("Active" with "Video",
//          "Locked"), "Scroll" (the list of cells)
//   "Prefabs/BusinessCell": "Locked", "Cooldown" ("CooldownFrame/Time", "NoInternetFrame",
//          "Video"), "ForSale" ("Buy", "BuyLocked", "Requirements"), "Owned" ("Progress", "Collect",
//          "Exclamation", "Hire", "HireText", "Upgrade", "Worker", the manager icons)
//   "Prefabs/BusinessButton": the main view's button, guarded by "Business"
struct BusinessLayerTemplates {
    static constexpr std::string_view ButtonPath = "Prefabs/BusinessButton";
    static constexpr std::string_view GuardTag = "Business";
    // The main-view button's marker, which the lessons and the idle hints point at.
    static constexpr std::string_view TutorialMarker = "Businesses";
    static constexpr std::string_view TitleKey = "GUI/BusinessTitle";

    static constexpr ProjectUtils::DialogTemplate UpgradeDialog{"BusinessUpgrade",
                                                                "Prefabs/BusinessUpgradePanel"};
    static constexpr ProjectUtils::DialogTemplate StoreDialog{
        UI::BusinessManagerDialogBehaviour::AutoCollectStoreDialog, "Prefabs/BusinessStoreDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        UpgradeDialog, OpenManagerDialogUserAction::Dialog, StoreDialog,
        BusinessManagerOfflineIncomeDialogBehaviour::Dialog};

    static constexpr float ButtonSize = 56.0f;
    static constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr engine::Rgba Muted{0x6B, 0x6B, 0x6B, 0xFF};

    static void Register(engine::Templates& templates);
};

}  // namespace BusinessSystem::UI
