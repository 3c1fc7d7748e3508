#include "shell/hints/HintsLayerTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

using engine::widgets::CanvasGroup;

namespace {

void BuildHintsLayer(engine::GameObject& root) {
    ScreenKit::Stretch(root);
    // The hint is placed from the area's lower-left corner.
    root.GetRectTransform().SetPivot({0.0f, 0.0f});
    engine::GameObject* hint = root.CreateChild("PopUpHint");
    engine::RectTransform& rt = hint->GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetSizeDelta({200.0f, 80.0f});
    auto* group = hint->AddComponent<engine::widgets::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    // The hint's rectangle is the room beside its source, up to the screen's edge; the panel
    // takes only its text's height of it, on the side of the source (the manager puts it there).
    engine::GameObject* panel = hint->CreateChild("Panel");
    ScreenKit::Stretch(*panel);
    ScreenKit::Icon(*panel, "hint_panel")->SetRaycastTarget(false);
    auto* layout = panel->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetPadding({.Left = 12.0f, .Right = 12.0f, .Top = 8.0f, .Bottom = 8.0f});
    layout->SetChildControlSize(true, true);
    layout->SetChildForceExpand(true, false);
    panel->AddComponent<engine::widgets::ContentSizeFitter>()->SetFit(
        engine::widgets::ContentSizeFitter::FitMode::Unconstrained,
        engine::widgets::ContentSizeFitter::FitMode::PreferredSize);
    engine::GameObject* label = panel->CreateChild("Label");
    ScreenKit::Stretch(*label);
    ScreenKit::Label(*label,
                     {.Size = 18, .Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .Wrap = true, .RaycastTarget = false});
    auto* animation = hint->AddComponent<PopUpHintAnimationBehaviour>();
    animation->m_Target = group;
    hint->SetActive(false);
}

}  // namespace

void HintsLayerTemplate::Register(engine::Templates& templates) {
    templates.Register(GameSceneInstallBehaviour::HintsLayerPath, &BuildHintsLayer);
}

}  // namespace GameView
