#pragma once

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace GuessCardMiniGame {

// The three guess-card layers and the rules dialog.
struct GuessCardTemplates {
    static constexpr ProjectUtils::DialogTemplate Rules{"GuessCardRules",
                                                        "Prefabs/GuessCardRulesDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {Rules};

    static void Register(engine::Templates& templates);
};

}  // namespace GuessCardMiniGame
