#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace Meta::Cheat {

// The rocket's cheat dialog, in development builds only. Its texts are fixed English, as every
// development tool's.
//   "Lines/<quest>"                     a quest's line: "Key", "Grades/Grade" lines with "Key",
//                                       "Bought", "Set", "Selected"
//   "Save", "Cancel", "Close"
struct CheatTemplates {
    static constexpr ProjectUtils::DialogTemplate CheatPanel{"MetaCheatPanel", "Prefabs/CheatPanelWindow"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {CheatPanel};

    static void Register(engine::Templates& templates);
};

}  // namespace Meta::Cheat

#endif
