#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace GameView {

// "Prefabs/SettingsSwitchers": three rows "Markers", "Sound", "Music", each a button track with a
// sliding "Fill".
struct SettingsSwitchersTemplates {
    static constexpr std::string_view Path = "Prefabs/SettingsSwitchers";
    static constexpr float TrackWidth = 96.0f;
    static constexpr float MinimizedWidth = 40.0f;
    static constexpr float SlideDuration = 0.2f;

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
