#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace GoalsSystem {

// The goals layer, its headers and rows, the info dialog and the main view's button.
//   layer: "List" (the scroll list, "List/Content" holding the rows)
//   "Prefabs/GoalsHeader", "Prefabs/GlobalGoalsHeader": "Title"
//   "Prefabs/GoalsItem", "Prefabs/GlobalGoalsItem": "Icon", "Task", "Progress" ("Label"),
//          "Requirements", "Reward" ("Caption", "Label"), "Status" ("Idle", "Take", "Completed"),
//          "Info"
//   "Prefabs/GoalsInfoDialogPanel": "Title", "Icon", "Task", "Reward", "Close"
//   "Prefabs/GoalsButton": the main view's button, in its lower left column beside the money machine's
struct GoalsTemplates {
    static constexpr std::string_view HeaderPath = "Prefabs/GoalsHeader";
    static constexpr std::string_view GlobalHeaderPath = "Prefabs/GlobalGoalsHeader";
    static constexpr std::string_view ItemPath = "Prefabs/GoalsItem";
    static constexpr std::string_view GlobalItemPath = "Prefabs/GlobalGoalsItem";
    static constexpr std::string_view ButtonPath = "Prefabs/GoalsButton";
    static constexpr ProjectUtils::DialogTemplate InfoDialog{"GoalsInfo", "Prefabs/GoalsInfoDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {InfoDialog};
    // The tag of the button's guard and the name of its marker and tutorial target.
    static constexpr std::string_view GuardTag = "Goals";
    static constexpr std::string_view ButtonMarker = "GoalsButton";
    static constexpr float HeaderHeight = 44.0f;
    static constexpr float GlobalHeaderHeight = 44.0f;
    static constexpr float ItemHeight = 132.0f;
    static constexpr float GlobalItemHeight = 132.0f;
    static constexpr float ButtonSize = 56.0f;
    // The rows' reward text is printed in this style.
    static constexpr std::string_view RewardStyle = "Goals";

    static void Register(engine::Templates& templates);
};

}  // namespace GoalsSystem
