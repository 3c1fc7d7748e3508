#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace PurchaseRewardSystem2 {

// The ladder's dialog, its rows, the yacht dialog and the main view's button.
//   "Prefabs/PurchaseRewardDialogPanel": "Title", "Ladder" ("Final", step 12's row, and "List",
//          the rows in "List/Viewport/Content"), "Close"
//   a row "Prefabs/PurchaseRewardPayedItem" / "Prefabs/PurchaseRewardFreeItem": "Locked",
//          "Normal" (with "Buy" or "Take"), "Completed" panels; "Indicator" ("Glow", "Number",
//          "Lock"); "Track/Bar"; "Rewards" (the reward parts); a paid row's "Price"
//   "Prefabs/PurchaseRewardRewardItem": "Icon", "Label"
//   "Prefabs/RewardYachtDialogPanel": "Title", "Icon", "Message", "Ok"
//   "Prefabs/PurchaseRewardButton": "Button" (shown while a step remains, "Icon", "Lock")
struct LadderTemplates {
    static constexpr ProjectUtils::DialogTemplate LadderDialog{"EndlessFortune",
                                                               "Prefabs/PurchaseRewardDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate YachtDialog{"RewardYacht",
                                                              "Prefabs/RewardYachtDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {LadderDialog, YachtDialog};

    static constexpr std::string_view PayedItemPath = "Prefabs/PurchaseRewardPayedItem";
    static constexpr std::string_view FreeItemPath = "Prefabs/PurchaseRewardFreeItem";
    static constexpr std::string_view RewardItemPath = "Prefabs/PurchaseRewardRewardItem";
    static constexpr std::string_view ButtonPath = "Prefabs/PurchaseRewardButton";
    // The tutorial's guard of the button.
    static constexpr std::string_view GuardTag = "EndlessFortune";

    static constexpr float ItemWidth = 352.0f;
    static constexpr float ItemHeight = 92.0f;
    static constexpr float ButtonSize = 56.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace PurchaseRewardSystem2
