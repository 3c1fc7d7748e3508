#pragma once

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace Meta::UI {

// The launch's two refusals: the rocket is not finished ("Message"), or goals are still missing
// (their names under "Goals"). Both close with "Ok".
struct MetaDialogTemplates {
    static constexpr ProjectUtils::DialogTemplate NotCompleted{"MetaNotCompleted",
                                                               "Prefabs/MetaNotCompletedDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate LaunchGoals{"MetaLaunchGoals",
                                                              "Prefabs/MetaLaunchGoalsDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {NotCompleted, LaunchGoals};

    static void Register(engine::Templates& templates);
};

}  // namespace Meta::UI
