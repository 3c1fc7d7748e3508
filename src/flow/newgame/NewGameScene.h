#pragma once

#include <array>
#include <string_view>

#include "engine/SceneManager.h"
#include "flow/newgame/Controller.h"

namespace NewGame {

// The character creation screen. Paths under "Canvas": "Panel/NameField", "Panel/NameField/Clear",
// "Characters/<Model>", "Panel/Tutorial", "Panel/StartButton" (shown when a start is possible) and
// "Panel/StartButtonDisabled".
struct NewGameScene {
    struct Model {
        std::string_view Name;
        std::string_view Sprite;
    };
    static constexpr std::array<Model, 3> Models{
        {{"Man", "character_man"}, {"Woman", "character_woman"}, {"Person", "character_person"}}};

    static constexpr engine::Rgba BackgroundColour{0xF0, 0xEC, 0xE2, 0xFF};
    static constexpr engine::Rgba TextColour{0x30, 0x30, 0x30, 0xFF};
    static constexpr engine::Rgba ButtonTextColour{0xFF, 0xFF, 0xFF, 0xFF};
    // The models not chosen show through: their own colours, half seen.
    static constexpr engine::Rgba UnselectedColour{0xFF, 0xFF, 0xFF, 0x70};

    static Controller& Build(engine::Scene& scene);
};

}  // namespace NewGame
