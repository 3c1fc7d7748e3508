/*
 * Registers the templates of the overlay layers and the load indicator, and builds the main canvas
 * from the paths and the callback in the content. Under the canvas the main view is made first,
 * then the layers container, then what goes over the layers. The manager and install components
 * are added last, as they are handed the objects made before them.
 */
#include "shell/scene/GameScene.h"

#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "shell/scene/GameSceneContent.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "shell/scene/RewardAnimationIconsProviderBehaviour.h"
#include "shell/scene/layers/GameViewLayersContainerBehaviour.h"
#include "shell/scene/layers/GameViewLayersManagerBehaviour.h"
#include "shell/scene/loading/LoadIndicatorBehaviour.h"
#include "util/ui/kit/Placement.h"

namespace GameView {

namespace {

using ScreenKit::Stretch;

// A strip of the given height along the top (fromTop) or bottom of the parent.
void Strip(engine::GameObject& object, bool fromTop, float height) {
    // Both anchors share one edge, so the width follows the parent while the height stays fixed.
    // The pivot sits on that edge too, which makes the strip extend inwards from it.
    engine::RectTransform& rt = object.GetRectTransform();
    const float y = fromTop ? 1.0f : 0.0f;
    rt.SetAnchorMin({0.0f, y});
    rt.SetAnchorMax({1.0f, y});
    rt.SetPivot({0.5f, y});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    rt.SetSizeDelta({0.0f, height});
}

// Stretches both the root and its child, so pop-ups placed in the child have the whole area. The
// child's name comes from the install behaviour's constant, which keeps the two in step.
engine::GameObject* PopUpLayerUnder(engine::GameObject& root) {
    Stretch(root);
    engine::GameObject* popUp = root.CreateChild(GameSceneInstallBehaviour::PopUpLayerName);
    Stretch(*popUp);
    return popUp;
}

void BuildLoadIndicator(engine::GameObject& root) {
    Stretch(root);
    auto* background = root.AddComponent<engine::widgets::Image>();
    // The alpha 0x80 is 128 of 255, about the 0.5 given to the indicator below as its background
    // opacity.
    background->SetColour({0, 0, 0, 0x80});
    engine::GameObject* spinner = root.CreateChild("Spinner");
    spinner->GetRectTransform().SetSizeDelta({72.0f, 72.0f});
    spinner->AddComponent<engine::widgets::Image>()->SetSprite("load_spinner");
    spinner->GetComponent<engine::widgets::Image>()->SetRaycastTarget(false);
    auto* indicator = root.AddComponent<LoadIndicatorBehaviour>();
    indicator->m_Background = background;
    indicator->m_BackgroundOpacity = 0.5f;
    indicator->m_Animation = spinner;
}

}  // namespace

// The three pop-up layers share one builder and differ only in their path; the lambdas drop the
// child it returns.
void GameScene::Register(engine::Templates& templates) {
    templates.Register(GameSceneInstallBehaviour::GameOverLayerPath,
                       [](engine::GameObject& root) { PopUpLayerUnder(root); });
    templates.Register(GameSceneInstallBehaviour::DialogLayerPath,
                       [](engine::GameObject& root) { PopUpLayerUnder(root); });
    templates.Register(GameSceneInstallBehaviour::TutorialLayerPath,
                       [](engine::GameObject& root) { PopUpLayerUnder(root); });
    templates.Register(GameSceneInstallBehaviour::LoadIndicatorPath, &BuildLoadIndicator);
}

engine::GameObject& GameScene::Build(engine::Scene& scene, const GameSceneContent& content) {
    engine::Templates& templates = scene.GetEngine().GetTemplates();
    // An empty path leaves its slot unfilled and gives null, so callers that use the result have
    // to test it.
    const auto fill = [&templates](std::string_view path, engine::GameObject* parent) {
        return path.empty() ? nullptr : templates.Instantiate(path, parent);
    };
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    Stretch(*canvas);
    auto* background = canvas->AddComponent<engine::widgets::Image>();
    background->SetColour(BackgroundColour);
    background->SetRaycastTarget(false);

    engine::GameObject* mainView = canvas->CreateChild("MainView");
    Stretch(*mainView);
    mainView->AddComponent<RewardAnimationIconsProviderBehaviour>();
    // The callback may be unset. It runs before the top bar, content and bottom are made, so it
    // cannot look them up under the main view.
    if (content.MainView) {
        content.MainView(*mainView);
    }
    engine::GameObject* topBar = mainView->CreateChild("TopBar");
    Strip(*topBar, true, TopBarHeight);
    fill(content.TopBar, topBar);
    engine::GameObject* middle = mainView->CreateChild("Content");
    Stretch(*middle);
    // Offsets count from the stretched edges: the negative one lowers the top edge by the bar's
    // height, and the positive one below raises the bottom edge clear of the lower strip.
    middle->GetRectTransform().SetOffsetMax({0.0f, -TopBarHeight});
    middle->GetRectTransform().SetOffsetMin({0.0f, BottomHeight});
    engine::GameObject* bottom = mainView->CreateChild("Bottom");
    Strip(*bottom, false, BottomHeight);
    fill(content.Bottom, bottom);
    if (engine::GameObject* panel = fill(content.UnderTopBar, mainView)) {
        engine::RectTransform& rt = panel->GetRectTransform();
        // On the right: the upper left corner holds the bank's button.
        rt.SetAnchorMin({1.0f, 1.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetPivot({1.0f, 1.0f});
        // With anchors and pivot on the upper right corner, the panel ends 16 units from the right
        // edge and starts 8 units below the top bar.
        rt.SetAnchoredPosition({-16.0f, -TopBarHeight - 8.0f});
    }

    // The container is a sibling of the main view, not its child, so the manager can treat the two
    // separately.
    engine::GameObject* layers = canvas->CreateChild("Layers");
    Stretch(*layers);
    layers->AddComponent<GameViewLayersContainerBehaviour>();
    // Parented to the canvas rather than to the container, so this content is not one of the
    // layers.
    fill(content.OverLayers, canvas);

    // The fields are filled after the component is added, so it cannot count on them while it is
    // being attached; the same holds for the install component below.
    auto* manager = canvas->AddComponent<GameViewLayersManagerBehaviour>();
    manager->m_MainLayer = mainView;
    manager->m_LayersContainer = layers;
    auto* install = canvas->AddComponent<GameSceneInstallBehaviour>();
    install->m_Target = canvas;
    install->m_MainView = mainView;
    return *mainView;
}

}  // namespace GameView
