#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace GameView {

// "Prefabs/CharacterInfo": who the character is, for the main view: "Name" (the name and the
// age) over "YearsLeft" (the years of life left, the calendar's number in words).
struct CharacterInfoTemplates {
    static constexpr std::string_view Path = "Prefabs/CharacterInfo";
    static constexpr std::string_view NameFormat = "GUI/CharacterInfo";
    static constexpr std::string_view YearsLeftFormat = "GUI/CharacterYearsLeft";
    // In place of the years while the character cannot die of age.
    static constexpr std::string_view ImmortalFormat = "GUI/CharacterImmortal";
    static constexpr float Width = 250.0f;
    // Room for a name of two lines over the years.
    static constexpr float Height = 96.0f;
    // A tap on the info opens the store's page of life time; the lessons on life time point there.
    static constexpr std::string_view LifeTimeMarker = "LifeTime";

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
