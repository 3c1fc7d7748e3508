#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "frame/objects/DialogTemplate.h"

namespace BankView {

// The bank's layer, its list row, its button on the main view and the deposit dialog.
//   layer: "List" (the scroll list, "List/Content" holding the rows)
//   "Prefabs/BankRow": "Cell0" and "Cell1", each with "Glow", "Top" ("Title"), "Main" ("Icon"),
//          "Info" ("Label"), "Open" (its "Label" counts down while open), "Collect" (a video button),
//          "Marker"
//   "Prefabs/BankButton": the main view's button, in its upper left corner
//   "Prefabs/BankDepositDialogPanel": "Title", "Icon", "Details", "Coins", "Stars", "Tickets" (each
//          "Slider", "Value", "Max"), "Idle", "Video", "Message", "Close"
//   "Prefabs/OldBankTutorialDialogPanel": the tutorial's message on the bank, "Title", "Icon",
//          "Message" (the amount and what it earns), "Accept"
// The tutorial finds the main view's button under "Bank", a row's cell under its row's name, the
// deposit dialog's open button under "Deposit" and the message's button under "Accept".
struct BankTemplates {
    static constexpr std::string_view RowPath = "Prefabs/BankRow";
    static constexpr std::string_view ButtonPath = "Prefabs/BankButton";
    // The tag of the button's guard.
    static constexpr std::string_view GuardTag = "Bank";
    static constexpr ProjectUtils::DialogTemplate DepositDialog{"BankDeposit",
                                                                "Prefabs/BankDepositDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate TutorialDialog{"BankTutorial",
                                                                 "Prefabs/OldBankTutorialDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {DepositDialog, TutorialDialog};
    static constexpr std::string_view ButtonMarker = "Bank";
    static constexpr std::string_view DepositMarker = "Deposit";
    static constexpr std::string_view AcceptMarker = "Accept";
    static constexpr std::string_view TutorialMessageKey = "GUI/BankTutorialMessage";

    static constexpr float CellWidth = 171.0f;
    static constexpr float CellHeight = 220.0f;
    static constexpr float RowHeight = CellHeight + 12.0f;
    static constexpr float ButtonSize = 56.0f;
    static constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr engine::Rgba Gold{0xB2, 0x7A, 0x00, 0xFF};

    static void Register(engine::Templates& templates);
};

}  // namespace BankView
