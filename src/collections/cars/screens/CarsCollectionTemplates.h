#pragma once

#include <string_view>

#include "collections/cars/screens/CarsCollectionDialogs.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace GameCollection {

// The car list layer, its car cell, its dialogs and the main view's button.
//   layer: "Header" ("Title", "Close"), "Strip" (the cells), "Back", "Next", "Info" ("Title",
//          "Properties", "InfoPart" ("Upgrade", "Take"), "BuyPart" ("Coins", "Tickets"),
//          "TransferPart" ("Garage"))
//   "Prefabs/CarsCollectionCell": "Icon", "HiddenIcon", "Title"
//   "Prefabs/CarsCollectionButton": the main view's button, guarded by "Collection"
struct CarsCollectionTemplates {
    static constexpr std::string_view CellPath = "Prefabs/CarsCollectionCell";
    static constexpr std::string_view ButtonPath = "Prefabs/CarsCollectionButton";
    static constexpr std::string_view GuardTag = "Collection";
    static constexpr std::string_view MarkerName = "CarsCollection";
    // The lessons' names of the main view's button and of the car's upgrade button.
    static constexpr std::string_view TutorialMarker = "Collection";
    static constexpr std::string_view UpgradeMarker = "Upgrade";
    static constexpr std::string_view TitleKey = "GUI/CarsCollectionTitle";
    static constexpr float CellHeight = 220.0f;
    static constexpr float MoveDuration = 0.5f;
    static constexpr float ButtonSize = 56.0f;

    static constexpr ProjectUtils::DialogTemplate UpgradeDialog{UpgradeDialogName,
                                                                "Prefabs/CarsCollectionUpgradeDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate CooldownDialog{CooldownDialogName,
                                                                 "Prefabs/CarsCollectionCooldownDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate InfoDialog{InfoDialogName,
                                                             "Prefabs/CarsCollectionInfoDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate NotificationDialog{
        NotificationDialogName, "Prefabs/CarsCollectionNotificationDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {UpgradeDialog, CooldownDialog, InfoDialog,
                                                               NotificationDialog};

    static void Register(engine::Templates& templates);
    // The focused car's name and properties, as the garage shows them under its boxes.
    static void BuildCarSummary(engine::GameObject& panel, float width);
};

}  // namespace GameCollection
