#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

// "Prefabs/AchievementsItem" (a cell: "Icon", "Title") and "Prefabs/Achievements" (the records
// "Records/..." and the list "List" in the order job, education, then the inventory categories).
// The dialog "Achievements" carries them; the main view's "Prefabs/AchievementsButton" opens it.
struct BestItemsTemplates {
    static constexpr std::string_view ListPath = "Prefabs/Achievements";
    static constexpr std::string_view DialogPath = "Prefabs/AchievementsDialogPanel";
    static constexpr std::string_view ButtonPath = "Prefabs/AchievementsButton";
    static constexpr std::string_view DialogName = "Achievements";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{DialogName, DialogPath}};
    // Every category's cell fits the list without scrolling.
    static constexpr float CellHeight = 52.0f;
    static constexpr float ButtonSize = 56.0f;

    static void Register(engine::Templates& templates);
};
