#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/GameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "platform/culture/Culture.h"
#include "ui/scene/GameScene.h"
#include "ui/scene/GameSceneInstallers.h"
#include "ui/scene/LayersManager.h"
#include "ui/scene/LoadIndicator.h"
#include "util/localization/Localization.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace GameView::Testing {

// The game scene's frame over a container with the scene's own installers, the object factory, the
// update dispatcher and a translation table the test fills. Build() loads a scene holding the frame
// with the content in its places (none unless the test sets it).
class SceneWorld {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    SceneWorld() {
        engine::Log::SetConsoleEnabled(false);
        Events = std::make_unique<engine::widgets::EventSystem>(*Engine);
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(Engine.get(), [](auto*) {}));
        Container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        GameScene::RegisterTemplates(Engine->GetTemplates());
    }
    ~SceneWorld() {
        Events.reset();
        Engine.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    void InstallScene() {
        Container.Install<GameLayersInstaller>();
        Container.Install<LoadIndicatorInstaller>();
    }

    // A scene named "Core" with the game scene's tree, its objects injected from the container.
    void Build() {
        Engine->SetInjector([this](engine::Component& component) {
            if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(&component)) {
                injectable->InjectFrom(Container);
            }
        });
        Engine->GetScenes().Register("Core",
                                     [this](engine::Scene& scene) { GameScene::Build(scene, Content); });
        Engine->GetScenes().Load("Core");
    }

    engine::GameObject* Find(std::string_view path) {
        return Engine->GetScenes().GetActiveScene().Find(path);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine->Tick(Frame);
        }
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / Frame + 0.5f)); }

    // A press and release at a canvas point, then a frame.
    void TapAt(float x, float y) {
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
    }

    GameSceneContent Content;
    std::unique_ptr<engine::Engine> Engine = std::make_unique<engine::Engine>();
    std::unique_ptr<engine::widgets::EventSystem> Events;
    di::Container Container;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<TextUtils::FormatContext> Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<LocalizationUtils::TranslationTable> Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    std::shared_ptr<LocalizationUtils::Localization> Localization =
        std::make_shared<LocalizationUtils::Localization>(Context, Table);
};

}  // namespace GameView::Testing
