/*
 * Builds the components that a dialog layer and a dialog panel run on. The layer gets its
 * background first and its blocker second, and the pop-up component is then given both. Nothing
 * here looks for an earlier build, so a second call on the same root would add everything again.
 */
#include "shell/dialogs/layer/DialogLayer.h"

#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/DialogLayerBackgroundAnimationBehaviour.h"
#include "shell/dialogs/layer/DialogPanelAnimationBehaviour.h"
#include "util/ui/kit/Placement.h"

namespace GameView {

using ScreenKit::Stretch;

PopUpBehaviour* BuildDialogLayer(engine::GameObject& root) {
    Stretch(root);
    engine::GameObject* backgroundObject = root.CreateChild("Background");
    Stretch(*backgroundObject);
    auto* background = backgroundObject->AddComponent<engine::widgets::Image>();
    // Clear and switched off is also the state a finished hide leaves, so an idle layer neither
    // dims nor takes pointers.
    background->SetColour(engine::Rgba{0, 0, 0, 0});
    background->SetEnabled(false);
    auto* fade = backgroundObject->AddComponent<DialogLayerBackgroundAnimationBehaviour>();
    fade->SetTarget(background);
    // The opacity has to be above 0, or the fade component ignores every show and hide.
    fade->SetOpacity(DialogLayer::BackgroundOpacity);

    // Transparent, over everything on the layer, active only while a dialog moves.
    engine::GameObject* blocker = root.CreateChild("InputBlocker");
    Stretch(*blocker);
    blocker->AddComponent<engine::widgets::Image>()->SetColour(engine::Rgba{0, 0, 0, 0});
    blocker->SetActive(false);

    auto* popUp = root.AddComponent<PopUpBehaviour>();
    popUp->SetBackground(background);
    popUp->SetInputBlocker(blocker);
    return popUp;
}

DialogPresenterBehaviour* BuildDialogPanel(engine::GameObject& root) {
    // The animation looks this group up on its own object to set opacity and pointer input.
    root.AddComponent<engine::widgets::CanvasGroup>();
    root.AddComponent<DialogPanelAnimationBehaviour>();
    return root.AddComponent<DialogPresenterBehaviour>();
}

}  // namespace GameView
