/*
 * Assembles the common base of a layer object.
 */
#include "shell/scene/layers/LayerRoot.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "util/ui/kit/Placement.h"

namespace GameView {

// Nothing here checks for components that are already present, so call it once for each object.
void BuildLayerRoot(engine::GameObject& root) {
    ScreenKit::Stretch(root);
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    root.AddComponent<engine::widgets::CanvasGroup>();
    root.AddComponent<GameViewLayerAnimationBehaviour>();
}

}  // namespace GameView
