#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace GameCollection {

// The house collection's layer and its card.
//   layer: "Title"; "List" (the scroll list, "List/Content" holding the cards)
//   "Prefabs/HouseCollectionCard": "Background", "Icon", "Title", "Stars", "Idle", "Completed",
//          "Cooldown" (its "Label" counts down), "Active" (the buy button "Buy"), "Badge",
//          "StoreItem" (the store's buy button "Buy" for money)
struct HouseTemplates {
    static constexpr std::string_view CardPath = "Prefabs/HouseCollectionCard";
    static constexpr std::string_view CountdownFormat = "GUI/HouseCountdown";
    static constexpr std::string_view StarsFormat = "GUI/HouseStars";
    static constexpr float CardWidth = 358.0f;
    static constexpr float CardHeight = 206.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace GameCollection
