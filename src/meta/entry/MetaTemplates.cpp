/*
 * Builds the main view's rocket button from a template that Register stores under ButtonPath.
 * BuildButton lays two full-size looks over the button and hands both to a MetaTransferBehaviour,
 * which shows one of them. The click goes to that same behaviour, so the look and the effect of a
 * tap follow one availability check.
 */
#include "meta/entry/MetaTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "meta/entry/MetaTransferBehaviour.h"
#include "shell/navigation/IMetaMarkersInfo.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "shell/views/SharedViewParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace MetaGame {

namespace {

using engine::GameObject;
using Templates = MetaTemplates;

// A look over the whole button that lets taps through.
GameObject* Look(GameObject& button, const char* name, const char* sprite, float iconSize, bool locked) {
    GameObject* look = button.CreateChild(name);
    ScreenKit::Stretch(*look);
    ScreenKit::Icon(*look, sprite)->SetRaycastTarget(false);
    // One inset serves both axes and so centres the icon: (56 - 36) / 2 = 10 for the available
    // look, (56 - 32) / 2 = 12 for the locked one.
    const float left = (Templates::ButtonSize - iconSize) / 2.0f;
    ScreenKit::AddIcon(*look, "Icon", {left, left, iconSize, iconSize}, "meta_rocket")
        ->SetRaycastTarget(false);
    if (locked) {
        // The lock starts at 56 - 22 = 34 and is 20 wide, which leaves 2 units to the button's
        // right edge, the same as above it.
        ScreenKit::AddIcon(*look, "Lock", {Templates::ButtonSize - 22.0f, 2.0f, 20.0f, 20.0f}, "item_locked")
            ->SetRaycastTarget(false);
    }
    return look;
}

void BuildButton(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetAnchorMin({1.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 0.0f});
    rt.SetPivot({1.0f, 0.0f});
    // Anchor and pivot are both the bottom right corner, so the margin has to be negative to move
    // the button inwards.
    rt.SetAnchoredPosition({-Templates::ButtonMargin, Templates::Bottom});
    rt.SetSizeDelta({Templates::ButtonSize, Templates::ButtonSize});
    auto* button = ScreenKit::Button(root, "meta_open");
    GameObject* available = Look(root, "Available", "meta_open", 36.0f, false);
    GameObject* locked = Look(root, "Locked", "meta_locked", 32.0f, true);
    auto* behaviour = root.AddComponent<MetaTransferBehaviour>();
    behaviour->AvailableState = available;
    behaviour->LockedState = locked;
    // Lit while the spaceport can be built or confirmed, or a new rocket part can be started.
    GameView::SharedViewParts::AddMarkerBadge(root, GameView::IMetaMarkersInfo::MarkerName);
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    button->OnClick.AddListener([behaviour] { behaviour->OpenMeta(); });
    // The rocket's introduction ends on this button.
    Tutorial::TutorialMarkerBehaviour::AddTo(root, std::string(Templates::TutorialMarker), button,
                                             Tutorial::PointerLocation::Left);
}

}  // namespace

void MetaTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Templates::ButtonPath), &BuildButton);
}

}  // namespace MetaGame
