/*
 * Builds the main scene's object tree and registers the templates for its pop-up, hint and loading
 * layers. Build makes a canvas with the main view first, then the container for opened layers,
 * then the back button, and finally the components that manage them. The bars and the speed panel
 * come from templates that Register does not set up, so those must be registered before Build
 * runs.
 */
#include "ui/scene/GameScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hints/PopUpHint.h"
#include "ui/layers/navigation/BottomNavigation.h"
#include "ui/scene/GameSceneInstallBehaviour.h"
#include "ui/scene/GameViewLayers.h"
#include "ui/scene/LoadIndicator.h"
#include "ui/scene/ScreenFitters.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/tasks/TasksQueueBehaviours.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameView {

namespace {

// With the anchors on opposite corners, the size delta is added to the parent's size, so zero
// means exactly as large as the parent, and the object follows when the parent resizes.
void Stretch(engine::GameObject& object) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
}

// A strip of the given height along the top (fromTop) or bottom of the parent.
void Strip(engine::GameObject& object, bool fromTop, float height) {
    // The anchors and the pivot share one edge, so the strip grows inward from it: at the top, y =
    // 1 and the height extends down; at the bottom, y = 0 and it extends up. The width follows the
    // parent.
    engine::RectTransform& rt = object.GetRectTransform();
    const float y = fromTop ? 1.0f : 0.0f;
    rt.SetAnchorMin({0.0f, y});
    rt.SetAnchorMax({1.0f, y});
    rt.SetPivot({0.5f, y});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    rt.SetSizeDelta({0.0f, height});
}

engine::GameObject* PopUpLayerUnder(engine::GameObject& root) {
    Stretch(root);
    // The child's name is the install behaviour's constant, so that both sides agree on where
    // pop-ups go.
    engine::GameObject* popUp = root.CreateChild(GameSceneInstallBehaviour::PopUpLayerName);
    Stretch(*popUp);
    return popUp;
}

void BuildHintsLayer(engine::GameObject& root) {
    Stretch(root);
    // The hint is placed from the area's lower-left corner.
    root.GetRectTransform().SetPivot({0.0f, 0.0f});
    engine::GameObject* hint = root.CreateChild("PopUpHint");
    engine::RectTransform& rt = hint->GetRectTransform();
    // Both anchors sit on the same corner as the area's pivot, so a position given to the hint is
    // measured from that corner whatever the screen's size.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetSizeDelta({200.0f, 80.0f});
    auto* group = hint->AddComponent<engine::widgets::CanvasGroup>();
    // Starts fully transparent and lets touches through. The group's alpha is what the animation
    // component is given to work on.
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    auto* background = hint->AddComponent<engine::widgets::Image>();
    background->SetSprite("hint_panel");
    background->SetRaycastTarget(false);
    engine::GameObject* label = hint->CreateChild("Label");
    Stretch(*label);
    // The label is stretched, so negative values shrink it: 200 by 80 less 24 by 16 leaves 176 by
    // 64 for the text.
    label->GetRectTransform().SetSizeDelta({-24.0f, -16.0f});
    auto* text = label->AddComponent<engine::widgets::Text>();
    text->SetFontSize(18);
    text->SetColour({0xFF, 0xFF, 0xFF, 0xFF});
    text->SetWordWrap(true);
    text->SetRaycastTarget(false);
    auto* animation = hint->AddComponent<PopUpHintAnimationBehaviour>();
    animation->m_Target = group;
    // Hidden last, once its parts are in place; whoever shows the hint has to activate it first.
    hint->SetActive(false);
}

void BuildLoadIndicator(engine::GameObject& root) {
    Stretch(root);
    // Covers the whole screen and, unlike the spinner above it, is not taken out of raycasts.
    auto* background = root.AddComponent<engine::widgets::Image>();
    background->SetColour({0, 0, 0, 0x80});
    engine::GameObject* spinner = root.CreateChild("Spinner");
    spinner->GetRectTransform().SetSizeDelta({72.0f, 72.0f});
    spinner->AddComponent<engine::widgets::Image>()->SetSprite("load_spinner");
    spinner->GetComponent<engine::widgets::Image>()->SetRaycastTarget(false);
    auto* indicator = root.AddComponent<LoadIndicatorBehaviour>();
    indicator->m_Background = background;
    // The same dimming as the colour's alpha, 0x80 of 0xFF being about 0.5; change the two
    // together.
    indicator->m_BackgroundOpacity = 0.5f;
    indicator->m_Animation = spinner;
}

}  // namespace

// The game over, dialog and tutorial layers share one shape, a full-size root with a full-size
// pop-up child. Build instantiates none of the paths registered here.
void GameScene::Register(engine::Templates& templates) {
    templates.Register(GameSceneInstallBehaviour::GameOverLayerPath,
                       [](engine::GameObject& root) { PopUpLayerUnder(root); });
    templates.Register(GameSceneInstallBehaviour::DialogLayerPath,
                       [](engine::GameObject& root) { PopUpLayerUnder(root); });
    templates.Register(GameSceneInstallBehaviour::HintsLayerPath, &BuildHintsLayer);
    templates.Register(GameSceneInstallBehaviour::TutorialLayerPath,
                       [](engine::GameObject& root) { PopUpLayerUnder(root); });
    templates.Register(GameSceneInstallBehaviour::LoadIndicatorPath, &BuildLoadIndicator);
}

engine::GameObject& GameScene::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    Stretch(*canvas);
    auto* background = canvas->AddComponent<engine::widgets::Image>();
    background->SetColour(BackgroundColour);
    background->SetRaycastTarget(false);

    engine::GameObject* mainView = canvas->CreateChild("MainView");
    Stretch(*mainView);
    mainView->AddComponent<RewardAnimationIconsProviderBehaviour>();
    // While the main view shows, waiting tasks (the monthly warnings among them) start on every
    // refresh and one after another as their dialogs close.
    mainView->AddComponent<GameTasks::TasksQueuePresenterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::Main));
    mainView->AddComponent<GameTasks::TasksQueuePresentOnDialogCloseBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::MainOnCloseDialog));
    engine::GameObject* topBar = mainView->CreateChild("TopBar");
    Strip(*topBar, true, TopBarHeight);
    scene.GetEngine().GetTemplates().Instantiate(GameTopBar::TopBarTemplate::Path, topBar);
    engine::GameObject* content = mainView->CreateChild("Content");
    Stretch(*content);
    // On a stretched object the offsets are distances from the parent's corners, so the content
    // loses the top bar's height above and the bottom bar's below. With bars of 100 and 80 in a
    // view 1000 high, it would be 820 high.
    content->GetRectTransform().SetOffsetMax({0.0f, -TopBarHeight});
    content->GetRectTransform().SetOffsetMin({0.0f, BottomHeight});
    engine::GameObject* bottom = mainView->CreateChild("Bottom");
    Strip(*bottom, false, BottomHeight);
    scene.GetEngine().GetTemplates().Instantiate(BottomNavigationTemplate::Path, bottom);
    // The speed panel sits under the top bar, over the content.
    if (engine::GameObject* speed =
            scene.GetEngine().GetTemplates().Instantiate(SpeedUpTemplates::PanelPath, mainView)) {
        engine::RectTransform& rt = speed->GetRectTransform();
        rt.SetAnchorMin({0.5f, 1.0f});
        rt.SetAnchorMax({0.5f, 1.0f});
        rt.SetPivot({0.5f, 1.0f});
        // The pivot is on the panel's top edge, so this leaves a gap of 8 under the top bar
        // whatever the panel's height.
        rt.SetAnchoredPosition({0.0f, -TopBarHeight - 8.0f});
    }

    // A sibling of the main view and not its child, so the manager can treat the two separately.
    engine::GameObject* layers = canvas->CreateChild("Layers");
    Stretch(*layers);
    layers->AddComponent<GameViewLayersContainerBehaviour>();
    // Over the open layer: the way back to the main view.
    scene.GetEngine().GetTemplates().Instantiate(BottomNavigationTemplate::BackPath, canvas);

    // Added once both objects it refers to exist. It only borrows the pointers, as the scene's
    // tree holds the objects.
    auto* manager = canvas->AddComponent<GameViewLayersManagerBehaviour>();
    manager->m_MainLayer = mainView;
    manager->m_LayersContainer = layers;
    auto* install = canvas->AddComponent<GameSceneInstallBehaviour>();
    install->m_Target = canvas;
    install->m_MainView = mainView;
    // Returns the main view and not the canvas; the canvas is its parent.
    return *mainView;
}

}  // namespace GameView
