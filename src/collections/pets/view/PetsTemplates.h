#pragma once

#include <string_view>

#include "ads/launch/RewardedVideoLaunchDelegate.h"
#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace PetsView {

// The pets screen, its pet icon, its dialogs and the main view's picture of the pet.
//   layer: "Title"; "List" (the paging scroll, "List/Content" holding one "Prefabs/PetIcon" a
//          page); "Info" ("Title", "RuinedTitle", "Level", "Effect", "Bowl", "Timer" ("Label"),
//          "Feed", "Purchase", "Video" ("Bar", "Label"), "InfoButton", "Glow", "Back", "Offset");
//          "Panel" ("Details", "Skins" with "Skin0" and "Skin1", each "Icon", "Lock", "Selection",
//          "Purchase", "Video" ("Bar", "Label"), "Select", "Unselect", "Preview")
//   "Prefabs/PetIcon": "Image", "Lock", "Hungry"
//   "Prefabs/PetButton": the main view's picture ("Pet" with "Image" and "Hungry")
//   dialogs: "PetsInfo" ("Title", "Message", "Close"), "PetsPreview" ("Title", "Icon", "Details",
//            "Close"), the video choice "PetRewardedVideo" (the choice panel with "Progress",
//            "Target", "Info" and the bar "Bar")
struct PetsTemplates {
    static constexpr std::string_view IconPath = "Prefabs/PetIcon";
    static constexpr std::string_view ButtonPath = "Prefabs/PetButton";
    static constexpr ProjectUtils::DialogTemplate InfoDialog{"PetsInfo", "Prefabs/PetsInfoDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate PreviewDialog{"PetsPreview",
                                                                "Prefabs/PetsPreviewDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate VideoDialog{Ads::RewardedVideoLaunchDelegate::PetDialog,
                                                              "Prefabs/PetRewardedVideoDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {InfoDialog, PreviewDialog, VideoDialog};

    static constexpr float IconSize = 180.0f;
    static constexpr float ButtonSize = 72.0f;
    // The countdown of the feeding.
    static constexpr std::string_view TimerFormat = "hh\\:mm\\:ss";
    static constexpr std::string_view LevelFormat = "GUI/PetLevel";

    static void Register(engine::Templates& templates);
};

}  // namespace PetsView
