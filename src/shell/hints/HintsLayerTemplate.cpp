#include "shell/hints/HintsLayerTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/CanvasGroup.h"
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
    ScreenKit::Icon(*hint, "hint_panel")->SetRaycastTarget(false);
    engine::GameObject* label = hint->CreateChild("Label");
    ScreenKit::Stretch(*label);
    label->GetRectTransform().SetSizeDelta({-24.0f, -16.0f});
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
