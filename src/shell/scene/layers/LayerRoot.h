#pragma once

#include "engine/GameObject.h"

namespace GameView {

// A layer's root: over the whole screen on the panel's picture, faded in and out as a layer.
void BuildLayerRoot(engine::GameObject& root);

}  // namespace GameView
