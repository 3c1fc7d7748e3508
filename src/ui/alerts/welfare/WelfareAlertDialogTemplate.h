/*
 * Ties the dialog's name to the path of its panel, and lists the panel's messages.
 */
#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "ui/alerts/welfare/WelfareAlertUpdator.h"

namespace GameView {

// The "WelfareAlert" panel: "Title", "Message", "Infinite/Label", "Store/Label" and "Close/Label".
struct WelfareAlertDialogTemplate {
    static constexpr std::string_view Path = "Prefabs/WelfareAlertDialogPanel";
    // The order matters: the builder gives index i to level i + 1, so a fourth key would serve
    // level 4.
    static constexpr std::string_view MessageKeys[] = {"GUI/WelfareAlertMessage1", "GUI/WelfareAlertMessage2",
                                                       "GUI/WelfareAlertMessage3"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {WelfareAlertPerformerInstaller::WelfareAlertUpdator::DialogName, Path}};

    // Must run before the panel at Path can be created.
    static void Register(engine::Templates& templates);
};

}  // namespace GameView
