#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "shell/scene/MainViewButtonColumn.h"

namespace MetaGame {

// The main view's way to the rocket, in the right column of its content above the settings and
// achievements buttons: "Prefabs/MetaButton" with its "Available" and "Locked" looks, a rocket without a
// label like its neighbours.
struct MetaTemplates {
    static constexpr std::string_view ButtonPath = "Prefabs/MetaButton";
    static constexpr std::string_view TutorialMarker = "MetaIntro";
    static constexpr std::string_view ContentPath = "Content";
    static constexpr float ButtonSize = 56.0f;
    static constexpr float ButtonMargin = 16.0f;
    // Over the settings' and achievements' buttons.
    static constexpr float Bottom = GameView::MainViewButtonColumn::RightColumnBottom(2);

    static void Register(engine::Templates& templates);
};

}  // namespace MetaGame
