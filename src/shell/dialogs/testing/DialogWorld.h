#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "frame/game/GameState.h"
#include "frame/objects/GameObjectFactory.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/DialogLayer.h"
#include "shell/dialogs/layer/DialogLayerClient.h"
#include "shell/dialogs/standard/StandardDialogTemplates.h"

namespace GameView::Testing {

// An engine with a running scene, pointer events, the object factory over a container and a
// dialog layer built from its template ("Screen/DialogLayer"), over a button "Screen/Behind"
// that the layer covers.
class DialogWorld {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    DialogWorld() {
        Engine->GetScenes().Register("Game", [](engine::Scene&) {});
        Engine->GetScenes().Load("Game");
        Events = std::make_unique<engine::widgets::EventSystem>(*Engine);
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(Engine.get(), [](engine::Engine*) {}));
        Container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<ProjectUtils::GameState>().FromInstance(State);
        StandardDialogTemplates::Register(Engine->GetTemplates());

        Screen = Engine->GetScenes().GetActiveScene().CreateObject("Screen");
        engine::GameObject* behind = Screen->CreateChild("Behind");
        Stretch(*behind);
        behind->AddComponent<engine::widgets::Image>();
        behind->AddComponent<engine::widgets::Button>()->OnClick.AddListener([this] { ++BehindClicks; });
    }
    ~DialogWorld() {
        Events.reset();
        Engine.reset();
    }

    // The layer as a scene hands it over, after the rest of the screen so that it covers it.
    PopUpBehaviour* CreateLayer(std::shared_ptr<DefaultDialogPresenter> presenter) {
        engine::GameObject* layer = Screen->CreateChild("DialogLayer");
        Client = std::make_shared<DialogLayerClient>(std::move(presenter), SceneOverlay::Dialog);
        Client->Attach(*layer, GameSceneObjects{});
        return layer->GetComponent<PopUpBehaviour>();
    }

    // A panel template: a canvas group, the show and hide animation (unless plain), the presenter
    // component and a button "Close" bound to it.
    void RegisterPanel(const std::string& path, bool animated = true) {
        Engine->GetTemplates().Register(path, [animated](engine::GameObject& root) {
            root.GetRectTransform().SetSizeDelta({300.0f, 300.0f});
            root.AddComponent<engine::widgets::Image>();
            DialogPresenterBehaviour* presenter = nullptr;
            if (animated) {
                presenter = BuildDialogPanel(root);
            } else {
                presenter = root.AddComponent<DialogPresenterBehaviour>();
            }
            engine::GameObject* close = root.CreateChild("Close");
            close->GetRectTransform().SetSizeDelta({100.0f, 50.0f});
            close->AddComponent<engine::widgets::Image>();
            close->AddComponent<engine::widgets::Button>()->OnClick.AddListener(
                [presenter] { presenter->Close(); });
        });
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine->Tick(FrameSeconds);
        }
    }
    // Frames for the given seconds, one more for a tween that starts on the next frame and one
    // for the step that waits on it.
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / FrameSeconds + 0.5f) + 2); }

    engine::GameObject* Find(std::string_view path) {
        return Engine->GetScenes().GetActiveScene().Find(path);
    }

    // A press and release on the middle of the object, then a frame.
    void Tap(std::string_view path) {
        engine::GameObject* object = Find(path);
        if (!object) {
            throw std::runtime_error("no object at " + std::string(path));
        }
        TapAt(*object);
    }
    void TapAt(engine::GameObject& object) {
        auto corners = object.GetRectTransform().GetWorldCorners();
        float x = (corners[0].X + corners[2].X) / 2.0f;
        float y = (corners[0].Y + corners[2].Y) / 2.0f;
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
    }

    static void Stretch(engine::GameObject& object) {
        object.GetRectTransform().SetAnchorMin({0.0f, 0.0f});
        object.GetRectTransform().SetAnchorMax({1.0f, 1.0f});
        object.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    }

    // The canvas-group opacity of a panel (1 without a group).
    static float Alpha(const engine::GameObject& panel) {
        auto* group = panel.GetComponent<engine::widgets::CanvasGroup>();
        return group ? group->GetAlpha() : 1.0f;
    }

    std::unique_ptr<engine::Engine> Engine = std::make_unique<engine::Engine>();
    std::unique_ptr<engine::widgets::EventSystem> Events;
    di::Container Container;
    std::shared_ptr<ProjectUtils::GameState> State = std::make_shared<ProjectUtils::GameState>();
    engine::GameObject* Screen = nullptr;
    std::shared_ptr<DialogLayerClient> Client;
    int BehindClicks = 0;
};

}  // namespace GameView::Testing
