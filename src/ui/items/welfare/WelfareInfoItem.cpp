/*
 * Maps a welfare type to the name that item names, localization keys and icon paths are built
 * from.
 */
#include "ui/items/welfare/WelfareInfoItem.h"

#include "core/items/ItemsCategory.h"

namespace ItemsView {

std::string_view WelfareTypeName(GameCore::WelfareType type) {
    switch (type) {
        // The welfare categories are named after their welfare.
        case GameCore::WelfareType::Health:
            return ItemsDefinition::ItemsCategory::Health;
        case GameCore::WelfareType::Happiness:
            return ItemsDefinition::ItemsCategory::Happiness;
        case GameCore::WelfareType::LifeTime:
            return "LifeTime";
    }
    // Reached when no case matches, so the caller gets an empty name.
    return "";
}

}  // namespace ItemsView
