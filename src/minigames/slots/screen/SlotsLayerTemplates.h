#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"

namespace SlotsView {

// The slot machine's layer: the pot, the reels in their lit frame, the pay table, the bet and win
// panels, the spin button and the offers.
struct SlotsLayerTemplates {
    static constexpr std::string_view SymbolIconPath = "Prefabs/SlotsSymbolIcon";
    static constexpr float SymbolHeight = 84.0f;
    static constexpr float ReelWidth = 96.0f;
    static constexpr int ReelsCount = 3;
    static constexpr int BulbsCount = 14;
    static constexpr engine::Rgba Ink{0x3B, 0x2F, 0x2F, 0xFF};
    static constexpr engine::Rgba Light{0xFF, 0xF8, 0xEC, 0xFF};

    static void Register(engine::Templates& templates);
};

}  // namespace SlotsView
