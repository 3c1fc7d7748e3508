#pragma once

#include <string_view>

#include "core/welfare/WelfareType.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "ui/alerts/welfare/WelfareAlertUpdator.h"

namespace GameView {

class WelfareAlertAnimationBehaviour;

// The "WelfareAlert" panel: "Title", "Message", "Infinite/Label", "Store/Label" and "Close/Label".
struct WelfareAlertDialogTemplate {
    static constexpr std::string_view Path = "Prefabs/WelfareAlertDialogPanel";
    static constexpr std::string_view MessageKeys[] = {"GUI/WelfareAlertMessage1", "GUI/WelfareAlertMessage2",
                                                       "GUI/WelfareAlertMessage3"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {WelfareAlertPerformerInstaller::WelfareAlertUpdator::DialogName, Path}};

    static void Register(engine::Templates& templates);
};

// Makes an object of a screen pulse while its kind of welfare is in a warning band: the indicator
// and the updater that refreshes it on every post. The object itself is what pulses.
WelfareAlertAnimationBehaviour* AddWelfareAlertIndicator(engine::GameObject& object,
                                                         GameCore::WelfareType type);

}  // namespace GameView
