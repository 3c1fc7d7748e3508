#pragma once

#include <string_view>

#include "collections/wishes/screens/WishScreens.h"
#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace WishesSystem {

// The wish bubble of the main view and the wish dialog.
//   "Prefabs/WishBubble": "Bubble" (the button), "Count"
//   "Prefabs/WishDialogPanel": "Title", "Pictures" ("Wish", "Character"), "Description", "Asap",
//          "Left", "Right", "Go", "Close"
struct WishTemplates {
    static constexpr std::string_view BubblePath = "Prefabs/WishBubble";
    static constexpr ProjectUtils::DialogTemplate Dialog{WishDialogName, "Prefabs/WishDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {Dialog};
    static constexpr float BubbleSize = 56.0f;
    // The bubble's name for the lesson on the first wish.
    static constexpr std::string_view TutorialMarker = "Wishes";

    static void Register(engine::Templates& templates);
};

}  // namespace WishesSystem
