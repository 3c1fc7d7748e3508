#pragma once

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "shell/dialogs/DialogNames.h"

namespace GameView {

// The panels of the confirmation and information dialogs.
struct StandardDialogTemplates {
    static constexpr ProjectUtils::DialogTemplate Confirm{DialogNames::Confirm,
                                                          "Prefabs/StandardConfirmDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate ConfirmOpposite{DialogNames::ConfirmOpposite,
                                                                  "Prefabs/OppositeConfirmDialogPanel"};
    // Taking an item that leaves too little money: the texts are the panel's own.
    static constexpr ProjectUtils::DialogTemplate ConfirmItem{DialogNames::ConfirmItem,
                                                              "Prefabs/ConfirmItemDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Info{DialogNames::Info, "Prefabs/StandardInfoDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {ConfirmItem, Confirm, ConfirmOpposite, Info};

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
