#pragma once

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "meta/spaceport/SpacePortDialogNames.h"

namespace SpacePortDialog {

// The spaceport's three dialogs: the preview (not affordable yet, message 1), the build offer
// (message 2) and the construction countdown. Each has "Title", "Message" or "Timer", and its
// buttons "Build" and "Cancel".
struct SpacePortDialogTemplates {
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        SpacePortDialogNames::Preview, SpacePortDialogNames::Build, SpacePortDialogNames::Building};

    static void Register(engine::Templates& templates);
};

}  // namespace SpacePortDialog
