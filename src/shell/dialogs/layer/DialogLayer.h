#pragma once

#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PopUpBehaviour.h"

namespace engine {
class GameObject;
}

namespace GameView {

struct DialogLayer {
    static constexpr float BackgroundOpacity = 0.6f;
};

// Makes root a dialog layer: a dimming background over the whole layer, the pop-up component,
// and the blocker that takes every pointer while a dialog opens or closes. The scene's overlay
// object becomes one when it is attached (DialogLayerClient).
PopUpBehaviour* BuildDialogLayer(engine::GameObject& root);

// Adds a panel's canvas group and show and hide animation, and its presenter component.
DialogPresenterBehaviour* BuildDialogPanel(engine::GameObject& root);

}  // namespace GameView
