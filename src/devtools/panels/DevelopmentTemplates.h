#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace Development {

// The development dialog and the main view's button that opens it, in development builds only.
// Their texts are fixed English, as every development tool's.
//   "Rows/Version"                           the build's version
//   "Rows/ServerTime", "AddHour", "AddDay"   the server clock's state and its shifts
//   "Rows/Notifications" with "Button"       the test notification
//   "Rows/Coins" with "Add", "Reset", "Field", "Set"
//   "Rows/Jobs" with "NextJob", "LastJob", "SkipYear", "SkipTenYears"
//   "Rows/Tools" with "Businesses", "BugReport", "TestCrash", "Mediation"
//   "Rows/Ads" with "Cooldown", "Interstitials", "IgnoreCooldown"
//   "Rows/Services" a row per analytics service, "Rows/Log" with "Share"
//   "More" with its page "MoreRows": "User" with "Save", "Share"; "SaveMode" with "Switch",
//   "SaveNow"; "Invites"; "StoreVersion" with "Switch"; "AdUnits" with the interstitial's,
//   rewarded video's and banner's loaders, types and switches
//   "Close"
// The slots' dialog "SlotsDeveloper": "Label" and the skip buttons "Skip1", "Skip10", "Skip100";
// its button stands on the slot machine's layer.
struct DevelopmentTemplates {
    static constexpr ProjectUtils::DialogTemplate DevelopmentDialog{"Developer",
                                                                    "Prefabs/DevelopmentDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate SlotsDialog{"SlotsDeveloper",
                                                              "Prefabs/SlotsDevelopmentDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {DevelopmentDialog, SlotsDialog};
    static constexpr std::string_view ButtonPath = "Prefabs/DevelopmentButton";
    static constexpr std::string_view SlotsButtonPath = "Prefabs/SlotsDevelopmentButton";

    static void Register(engine::Templates& templates);
};

}  // namespace Development

#endif
