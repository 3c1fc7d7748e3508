#pragma once

#include "engine/Templates.h"

namespace GameView {

// The game scene's hints layer ("Prefabs/HintsLayer"): the area, its one hint "PopUpHint" with
// the fade, and the hint's "Label".
struct HintsLayerTemplate {
    static void Register(engine::Templates& templates);
};

}  // namespace GameView
