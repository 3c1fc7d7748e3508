#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "shell/scene/MainViewButtonColumn.h"

namespace MiniGames {

// The hub's layer, a card per game in two columns under its title, and its button on the main
// view's content, in its lower left corner, clear of the character and its name.
//   "Prefabs/MiniGamesLayer"   the layer; a card per game named after it, with "Label",
//                              "Unlocked" and "Locked" (its "Message" says what opens the game)
//   "Prefabs/MiniGamesButton"  the main view's button, with "Label", "Unlocked" and "Locked"
struct MiniGamesTemplates {
    static constexpr std::string_view ButtonPath = "Prefabs/MiniGamesButton";
    static constexpr std::string_view TitleKey = "GUI/MiniGames";

    static constexpr float ButtonSize = GameView::MainViewButtonColumn::MiniGamesButtonSize;
    // The main-view button's marker, which the lessons and the idle hints point at.
    static constexpr std::string_view TutorialMarker = "MiniGames";
    static constexpr float ButtonMargin = GameView::MainViewButtonColumn::Margin;

    static constexpr float HeaderHeight = 76.0f;
    static constexpr float CardHeight = 156.0f;
    static constexpr float CardGap = 10.0f;

    static constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr engine::Rgba LockedInk{0x6B, 0x6B, 0x6B, 0xFF};

    static void Register(engine::Templates& templates);
};

}  // namespace MiniGames
