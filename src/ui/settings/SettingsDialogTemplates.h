#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace GameView {

// "Prefabs/SettingsDialogPanel": the "Settings" dialog with its switchers and a close button.
struct SettingsDialogTemplates {
    static constexpr std::string_view Path = "Prefabs/SettingsDialogPanel";
    static void Register(engine::Templates& templates);
};

}  // namespace GameView
