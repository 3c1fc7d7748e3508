/*
 * Sets up an engine, a container and the game scene's templates for tests that drive the scene
 * frame by frame. The constructor binds the shared services and registers the templates;
 * InstallScene() adds the scene's own bindings, and Build() then loads the tree and injects its
 * components from Container. After that a test finds objects by path, taps the canvas and ticks
 * time forward. Time moves only through Tick() and the methods that call it, so results do not
 * depend on the wall clock.
 */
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
#include "platform/culture/Culture.h"
#include "ui/alerts/payments/PaymentsPanelTemplate.h"
#include "ui/calendar/CalendarAnimationBehaviour.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/hints/HintsInstallers.h"
#include "ui/hints/PopUpHint.h"
#include "ui/layers/ItemsLayers.h"
#include "ui/layers/navigation/BottomNavigation.h"
#include "ui/scene/GameScene.h"
#include "ui/scene/GameSceneInstallers.h"
#include "ui/scene/LayersManager.h"
#include "ui/scene/LoadIndicator.h"
#include "ui/small/BestItems.h"
#include "ui/small/MainScreenViews.h"
#include "ui/small/SettingsSwitchers.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/topbar/TopBarTemplate.h"
#include "util/localization/Localization.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace GameView::Testing {

// The game scene over a container with the scene's own installers, the object factory, the update
// dispatcher and a translation table the test fills. Build() loads a scene holding the game scene.
class SceneWorld {
public:
    // The length of one simulated frame in seconds; Tick() and TickSeconds() both count in it.
    static constexpr float Frame = 1.0f / 60.0f;

    SceneWorld() {
        engine::Log::SetConsoleEnabled(false);
        Events = std::make_unique<engine::widgets::EventSystem>(*Engine);
        // The no-op deleter leaves ownership with the Engine member, so resolving the engine from
        // the container does not keep it alive after the destructor resets it.
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(Engine.get(), [](auto*) {}));
        Container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        // The same dispatcher goes under the class and the interface, so a post through either
        // reaches the same observers.
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        // The templates the game scene is built from, as their features' installers bind them.
        engine::Templates& templates = Engine->GetTemplates();
        GameScene::Register(templates);
        GameTopBar::TopBarTemplate::Register(templates);
        SpeedUpTemplates::Register(templates);
        CharacterView::CharacterTemplates::Register(templates);
        CalendarAnimation::CalendarTemplates::Register(templates);
        SettingsSwitchersTemplates::Register(templates);
        SettingsDialogTemplates::Register(templates);
        BestItemsTemplates::Register(templates);
        ItemsLayerTemplates::Register(templates);
        PaymentsView::PaymentsPanelTemplate::Register(templates);
        BottomNavigationTemplate::Register(templates);
    }
    // Events was built over *Engine and goes first. The container, dispatcher and localization are
    // still alive while the engine is destroyed, because members go after this body has run.
    ~SceneWorld() {
        Events.reset();
        Engine.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // Not called by the constructor, so a test can add bindings before or after it. The bindings
    // that the scene's components need must be in place before Build(), where injection reads
    // them.
    void InstallScene() {
        Container.Install<GameLayersInstaller>();
        Container.Install<LoadIndicatorInstaller>();
        Container.Install<PopUpHintInstaller>();
    }

    // A scene named "Core" with the game scene's tree, its objects injected from the container.
    void Build() {
        // Set before the load, so the components created by it are injected. A component that is
        // not IInjectable fails the cast and is left alone. The captured this stays valid: the
        // unique_ptr members and the declared destructor leave the world neither copyable nor
        // movable.
        Engine->SetInjector([this](engine::Component& component) {
            if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(&component)) {
                injectable->InjectFrom(Container);
            }
        });
        Engine->GetScenes().Register("Core", [](engine::Scene& scene) { GameScene::Build(scene); });
        Engine->GetScenes().Load("Core");
    }

    engine::GameObject* Find(std::string_view path) {
        return Engine->GetScenes().GetActiveScene().Find(path);
    }

    // Zero or a negative count runs no frame.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine->Tick(Frame);
        }
    }
    // Rounds to the nearest whole frame: 0.5 s gives 30, 0.01 s is 0.6 of a frame and gives 1,
    // 0.005 s is 0.3 and gives 0.
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / Frame + 0.5f)); }

    // A press and release at a canvas point, then a frame.
    void TapAt(float x, float y) {
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
    }

    std::unique_ptr<engine::Engine> Engine = std::make_unique<engine::Engine>();
    std::unique_ptr<engine::widgets::EventSystem> Events;
    di::Container Container;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<TextUtils::FormatContext> Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<LocalizationUtils::TranslationTable> Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    // Declared after Context and Table because its initialiser uses both, and members are
    // initialised in the order of declaration.
    std::shared_ptr<LocalizationUtils::Localization> Localization =
        std::make_shared<LocalizationUtils::Localization>(Context, Table);
};

}  // namespace GameView::Testing
