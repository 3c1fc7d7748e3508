#pragma once

#include "engine/resources/Rgba.h"
#include "engine/widgets/SelectionState.h"

namespace engine::widgets {

// Tints of the target graphic per state.
struct ColourBlock {
    Rgba Normal{255, 255, 255, 255};
    Rgba Highlighted{245, 245, 245, 255};
    Rgba Pressed{200, 200, 200, 255};
    Rgba Disabled{200, 200, 200, 128};
    Rgba For(SelectionState state) const;
};

}  // namespace engine::widgets
