#pragma once

#include <string_view>

#include "engine/Templates.h"

// "Prefabs/AchievementsItem" (a cell: "Icon", "Title") and "Prefabs/Achievements" (the records
// "Records/..." and the list "List" in the order job, education, then the inventory categories).
struct BestItemsTemplates {
    static constexpr std::string_view ListPath = "Prefabs/Achievements";
    static constexpr float CellHeight = 64.0f;

    static void Register(engine::Templates& templates);
};
