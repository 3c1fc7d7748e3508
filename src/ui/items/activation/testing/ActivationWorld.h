/*
 * Sets up a complete small game screen for tests of taking items, driven by real pointer events
 * and engine frames. The constructor fills the container, gives the engine its injector, registers
 * templates and only then builds the scene, because each stage uses the one before. A test shows a
 * cell, taps it by its path, and reads back the open dialog, the hint, the inventory or the
 * balance. Taps and shown cells advance one frame by themselves; animations need an explicit wait.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Text.h"
#include "frame/objects/GameObjectFactory.h"
#include "frame/objects/IInjectable.h"
#include "frame/objects/TemplateSourcesInstaller.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/layer/DialogLayerClient.h"
#include "shell/hints/PopUpHintInstaller.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigatorInstaller.h"
#include "shell/scene/GameScene.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "shell/scene/layers/GameViewLayersManagerBehaviour.h"
#include "shell/scene/layers/LayersManager.h"
#include "ui/alertlevels/AlertLevel.h"
#include "ui/items/activation/ActivatorInstaller.h"
#include "ui/items/activation/testing/RecordingLayers.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsDialogFactoryInstaller.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/requirements/views/RequirementItemTemplate.h"
#include "ui/items/requirements/views/RequirementsBehaviourInstaller.h"
#include "ui/items/requirements/views/RequirementsListBehaviourInstaller.h"
#include "ui/items/testing/ItemsCore.h"

namespace ItemsViewIntegration::Testing {

// The life core with the item screens, the tap road and the cooldown view bound as the root list
// binds them; the real cell and panel templates; a screen with a dialog layer, the hints layer and
// pointer events; layers that record where they were opened.
class ActivationWorld {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    ActivationWorld() {
        di::Container& c = Core.Life->Container;
        // The engine is a member of Core and not a heap object of its own, so the empty deleter
        // keeps the container's pointer from deleting it.
        c.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&Core.Engine, [](engine::Engine*) {}));
        c.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        c.Install<GameView::PopUpHintInstaller>();
        c.Install<GameView::DialogPresenterInstaller>();
        c.Install<GameView::DialogManagerInstaller>();
        c.Bind<GameView::IAlertLevel>().To<GameView::AlertLevel>().AsSingle();
        c.Install<RequirementsView::RequirementsBehaviourInstaller>();
        c.Install<RequirementsView::RequirementsListBehaviourInstaller>();
        c.Install<ItemsView::IconBehaviourInstaller>();
        c.Install<ItemsView::ItemsDialogFactoryInstaller>();
        c.Install<ItemsView::ItemsFactoryInstaller>();
        // The same recorder stands behind both interfaces, so an opening is recorded in one place
        // whichever of them the code under test uses.
        c.Bind<GameView::IGameLayerFactory>().FromInstance(Layers);
        c.Bind<GameView::IGameLayerNavigator>().FromInstance(Layers);
        c.Bind<GameView::LayersManager>().AsSingle();
        c.Install<GameView::GameNavigatorInstaller>();
        c.Install<ActivatorInstaller>();
        // The injector has to be in place before the scene below is built, since components
        // created there may need their dependencies from this container.
        Core.Engine.SetInjector(ProjectUtils::MakeComponentInjector(c));
        // The templates the installers above bind, as start-up registers them, and two whose
        // installers are left out.
        c.Instantiate<ProjectUtils::TemplateSourcesInstaller>();
        RequirementsView::RequirementItemTemplate::Register(Core.Engine.GetTemplates());
        GameView::GameScene::Register(Core.Engine.GetTemplates());
        Events = std::make_unique<engine::widgets::EventSystem>(Core.Engine);

        Screen = Core.Engine.GetScenes().GetActiveScene().CreateObject("Screen");
        Screen->GetRectTransform().SetSizeDelta({1080.0f, 1920.0f});
        Cells = Screen->CreateChild("Cells");
        engine::GameObject* views = Screen->CreateChild("Views");
        auto* layers = views->AddComponent<GameView::GameViewLayersManagerBehaviour>();
        // Both child objects are assigned before the behaviour is handed to the layers manager,
        // which thus receives it complete.
        layers->m_MainLayer = views->CreateChild("MainLayer");
        layers->m_LayersContainer = views->CreateChild("Layers");
        c.Resolve<GameView::LayersManager>()->SetBehaviour(layers);

        engine::GameObject* dialogs = Screen->CreateChild("DialogLayer");
        // The client is attached to the object named DialogLayer; OpenDialog and Dialog search
        // under that same name, so renaming it means changing them too.
        Client = std::make_shared<GameView::DialogLayerClient>(c.Resolve<GameView::DefaultDialogPresenter>(),
                                                               GameView::SceneOverlay::Dialog);
        Client->Attach(*dialogs, GameView::GameSceneObjects{});
        engine::GameObject* hints =
            Core.Engine.GetTemplates().Instantiate(GameView::GameSceneInstallBehaviour::HintsLayerPath);
        hints->SetParent(Screen);
        Hints = c.Resolve<GameView::PopUpHintManager>();
        // The manager is given the PopUpHint object inside the layer, and HintText later looks for
        // it at Screen/HintsLayer/PopUpHint.
        Hints->SetHint(&hints->Find("PopUpHint")->GetRectTransform());
        Tick();
    }
    // Drops the event system before any other member. By declaration order alone, Hints, Client
    // and Layers would be destroyed ahead of it.
    ~ActivationWorld() { Events.reset(); }
    ActivationWorld(const ActivationWorld&) = delete;
    ActivationWorld& operator=(const ActivationWorld&) = delete;

    template <class T>
    std::shared_ptr<T> Get() {
        return Core.Get<T>();
    }

    // The item's cell from the bound list factory, placed on the screen.
    engine::GameObject* ShowCell(const std::string& name) {
        auto factory = Get<ItemsView::IItemsFactory>();
        engine::GameObject* cell = factory->Create(Core.Cell(name));
        if (!cell) {
            // Throwing here makes a test stop at the missing cell instead of at a later null
            // pointer.
            throw std::runtime_error("no cell for " + name);
        }
        cell->SetParent(Cells);
        // The item's name becomes part of the path that TapTake builds, so a cell has to be shown
        // before it can be tapped by name. Showing one item twice leaves two children with the
        // same name.
        cell->SetName(name);
        Tick();
        return cell;
    }

    // Advances in fixed steps, so results do not depend on the speed of the machine; zero frames
    // does nothing.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Core.Engine.Tick(FrameSeconds);
        }
    }
    // Past a 0.2 s show or hide.
    void WaitTween() { Tick(20); }

    engine::GameObject* Find(std::string_view path) {
        return Core.Engine.GetScenes().GetActiveScene().Find(path);
    }
    // A wrong path throws with the path in the message, so a mistyped name is not mistaken for a
    // tap without effect.
    void Tap(std::string_view path) {
        engine::GameObject* object = Find(path);
        if (!object) {
            throw std::runtime_error("no object at " + std::string(path));
        }
        TapAt(*object);
    }
    void TapAt(engine::GameObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        auto corners = object.GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        // The events carry only a position, not the object, so what responds is decided by what
        // lies at that point. Down and up are both queued before the single frame that follows.
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
    }
    // The cell's take button.
    void TapTake(const std::string& name) { Tap("Screen/Cells/" + name + "/Actions/TakeButton"); }

    // The name of the open dialog panel, "" for none.
    std::string OpenDialog() {
        engine::GameObject* layer = Find("Screen/DialogLayer");
        for (int i = 0; i < layer->GetChildCount(); ++i) {
            engine::GameObject* child = layer->GetChild(i);
            if (child->IsActiveSelf() && child->GetComponent<GameView::DialogPresenterBehaviour>()) {
                return child->GetName();
            }
        }
        return {};
    }
    engine::GameObject* Dialog(std::string_view name) {
        return Find("Screen/DialogLayer/" + std::string(name));
    }
    // A missing panel or child gives the marker text, which differs from a label that is really
    // empty. A child that is found must itself carry a Text component.
    std::string DialogText(std::string_view name, std::string_view child) {
        engine::GameObject* panel = Dialog(name);
        engine::GameObject* object = panel ? panel->Find(child) : nullptr;
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
    std::string HintText() {
        engine::GameObject* hint = Find("Screen/HintsLayer/PopUpHint");
        // Visibility is asked of the manager first, so text left over in a hidden hint is not
        // reported.
        return Hints->IsVisible() ? hint->GetComponentInChildren<engine::widgets::Text>(true)->GetText() : "";
    }

    bool Holds(const std::string& name) { return Core.Life->MainInventory->HasItem(name); }
    double Coins() { return Core.Life->TheBalance->Value().ToDouble(); }
    // Reaches the amount by adding the difference to the current balance: with 500 held,
    // SetCoins(120) adds -380.
    void SetCoins(double coins) {
        Core.Life->TheBalance->Add(ProjectUtils::BigNumber(coins) - Core.Life->TheBalance->Value());
    }

    // Has to stay the first member: the initializer of Layers takes Core.Engine, and members are
    // destroyed in reverse order, so the engine and container outlive the rest.
    ItemsCore Core;
    std::unique_ptr<engine::widgets::EventSystem> Events;
    std::shared_ptr<RecordingLayers> Layers = std::make_shared<RecordingLayers>(Core.Engine);
    std::shared_ptr<GameView::DialogLayerClient> Client;
    std::shared_ptr<GameView::PopUpHintManager> Hints;
    // Screen and Cells are plain pointers to objects created in the scene; this class does not
    // delete them.
    engine::GameObject* Screen = nullptr;
    engine::GameObject* Cells = nullptr;
};

}  // namespace ItemsViewIntegration::Testing
