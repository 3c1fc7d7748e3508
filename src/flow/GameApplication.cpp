/*
 * Puts the game together from the platform's services and decides how each scene gets its objects
 * and dependencies. The constructor binds the services into the root context, sets the project
 * installer and the component injector, and registers a builder for each scene; Start then loads
 * the first one. When a scene loads, its builder makes a new scene context, and components are
 * injected from whichever context m_Scene holds at that moment. The context before it stays in
 * m_PreviousScene until the next change.
 */
#include "flow/GameApplication.h"

#include <string>

#include "core/CharacterState.h"
#include "core/loop/Ticker.h"
#include "core/loop/TickerBehaviour.h"
#include "devtools/diagnostics/SentryOptionConfiguration.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/PlatformServices.h"
#include "flow/install/RootMonoInstaller.h"
#include "flow/newgame/NewGameScene.h"
#include "flow/scenes/SceneTransfer.h"
#include "flow/startup/AsyncInstallBehaviour.h"
#include "flow/startup/ProjectInstallBehaviour.h"
#include "flow/startup/StartupScene.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/objects/IInjectable.h"
#include "frame/objects/Injectable.h"
#include "platform/crash/CrashReports.h"
#include "platform/crash/LogsReaderPlugin.h"
#include "ui/dates/DateFormatterBehaviour.h"
#include "ui/gameover/scene/RestartGameBehaviour.h"
#include "util/audio/SoundLibrary.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/web/WebRequestsInstaller.h"

namespace ProjectUtils {

namespace {

// Shows the character of the current life on the scenes that are still bare.
class CharacterLabel final : public engine::Behaviour, public Injectable<CharacterLabel> {
public:
    using Inject = di::Deps<di::Optional<GameView::CharacterState>>;
    // The dependency is optional, so a scene opened with no character bound still builds;
    // m_Character is then null and Start leaves the label's text alone.
    void Init(di::Optional<GameView::CharacterState> character) { m_Character = std::move(character); }

protected:
    void Start() override {
        if (auto* label = GetComponent<engine::widgets::Text>(); label && m_Character) {
            label->SetText(m_Character->Name);
        }
    }

private:
    std::shared_ptr<GameView::CharacterState> m_Character;
};

// The game scene until its screens exist: the days run.
class CoreSceneInfo final : public engine::Behaviour, public Injectable<CoreSceneInfo> {
public:
    using Inject = di::Deps<di::Optional<GameView::Ticker>>;
    // Hands the ticker to the TickerBehaviour on the same object, which must therefore be there
    // before this runs. With no ticker bound, the driver is left without one.
    void Init(di::Optional<GameView::Ticker> ticker) {
        if (auto* driver = GetComponent<GameView::TickerBehaviour>(); driver && ticker) {
            driver->Init(std::move(ticker));
        }
    }
};

// The bare scenes read as the new-game screen does: centred texts that taps go through.
constexpr ScreenKit::TextStyle BareText =
    ScreenKit::TextStyle{.Colour = NewGame::NewGameScene::TextColour, .RaycastTarget = false}.Centred();

// A scene whose screens come with a later feature: its title and the character.
void BuildBareScene(engine::Scene& scene, const std::string& titleKey, bool runsDays, bool restarts) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    ScreenKit::Stretch(*canvas);
    engine::widgets::Image* background = ScreenKit::Icon(*canvas);
    background->SetColour(NewGame::NewGameScene::BackgroundColour);
    background->SetRaycastTarget(false);
    engine::widgets::Text* title =
        ScreenKit::AddLabel(*canvas, "Title", {0.0f, 300.0f, 390.0f, 60.0f}, BareText.WithSize(32));
    title->SetText(titleKey);
    ScreenKit::Translate(*title, titleKey);
    engine::widgets::Text* character =
        ScreenKit::AddLabel(*canvas, "Character", {0.0f, 380.0f, 390.0f, 50.0f}, BareText.WithSize(26));
    character->GetGameObject().AddComponent<CharacterLabel>();
    if (restarts) {
        engine::widgets::Button* button =
            ScreenKit::AddButton(*canvas, "NewLifeButton", {60.0f, 560.0f, 270.0f, 70.0f}, "button");
        auto* restart = button->GetGameObject().AddComponent<GameView::RestartGameBehaviour>();
        // The listener keeps a raw pointer, which holds because the restart component sits on the
        // button's own game object.
        button->OnClick.AddListener([restart] { restart->RestartGame(); });
        engine::widgets::Text* caption = ScreenKit::AddCaption(
            *button, BareText.WithSize(24).WithColour(NewGame::NewGameScene::ButtonTextColour));
        caption->SetText("GUI/NewLife");
        ScreenKit::Translate(*caption, "GUI/NewLife");
    }
    if (runsDays) {
        engine::widgets::Text* dateLabel =
            ScreenKit::AddLabel(*canvas, "Date", {0.0f, 440.0f, 390.0f, 40.0f}, BareText.WithSize(22));
        engine::GameObject& date = dateLabel->GetGameObject();
        // Added ahead of CoreSceneInfo, whose Init looks for it on this object and would silently
        // skip the ticker if it were missing.
        date.AddComponent<GameView::TickerBehaviour>();
        date.AddComponent<CoreSceneInfo>();
        date.AddComponent<GameView::DateFormatterBehaviour>()->m_Label = dateLabel;
    }
}

}  // namespace

// The platform goes in first, so that everything installed later can resolve it. The installer and
// the scene builders are only stored here and run when a context or a scene asks for them.
GameApplication::GameApplication(PlatformServices platform)
    : m_Engine(std::make_unique<engine::Engine>()), m_Platform(std::move(platform)) {
    BindPlatform();
    m_Contexts.SetProjectInstaller([](di::Container& project) {
        // Entered without the start-up scene: the whole list at once, then the eager objects.
        if (RootMonoInstaller(project).InstallBindings()) {
            project.ResolveNonLazy();
        }
        ProjectInstallBehaviour(project).Init();
    });
    m_Engine->SetInjector([this](engine::Component& component) {
        // The start-up scene is built before its context exists, so its components pass through
        // here without injection and InjectSceneObjects catches up on them later.
        if (!m_Scene) {
            return;
        }
        if (auto* injectable = dynamic_cast<IInjectable*>(&component)) {
            injectable->InjectFrom(m_Scene->Container());
        }
    });
    RegisterScenes();
}

// The injector captures this and reads m_Scene, so it is emptied before the engine shuts down and
// the contexts go.
GameApplication::~GameApplication() {
    // The reverse of building: scene objects go before the containers they were injected from,
    // and the containers before the engine, which their services (web transfers among them) may
    // still post to while they go.
    m_Engine->SetInjector({});
    m_Engine->Shutdown();
    m_PreviousScene.reset();
    m_Scene.reset();
}

// Fills the root context, which the later contexts build on. The engine's shared_ptr has an empty
// deleter, so its last release can't delete what m_Engine owns.
void GameApplication::BindPlatform() {
    di::Container& root = m_Contexts.Root();
    // The engine outlives every object of the containers' making that holds it.
    root.Bind<engine::Engine>().FromInstance(
        std::shared_ptr<engine::Engine>(m_Engine.get(), [](engine::Engine*) {}));
    root.Bind<engine::Resources>().FromInstance(m_Platform.Resources);
    root.Bind<platform::DataFolder>().FromInstance(m_Platform.DataFolder);
    root.Bind<platform::ISettings>().FromInstance(m_Platform.Settings);
    root.Bind<platform::ILocalClock>().FromInstance(m_Platform.LocalClock);
    root.Bind<platform::IRealClock>().FromInstance(m_Platform.RealClock);
    // The one service with a fallback: without a boot clock from the platform, the system's is
    // used.
    root.Bind<platform::IBootClock>().FromInstance(
        m_Platform.BootClock ? m_Platform.BootClock : std::make_shared<platform::SystemBootClock>());
    root.Bind<platform::ILanguagePreference>().FromInstance(m_Platform.Languages);
    root.Bind<platform::IAudioOutput>().FromInstance(m_Platform.Audio);
    root.Bind<platform::IUrlOpener>().FromInstance(m_Platform.UrlOpener);
    root.Bind<platform::ApplicationInfo>().FromInstance(
        std::make_shared<platform::ApplicationInfo>(m_Platform.Application));
    // The region setting is applied only when there are settings to read; otherwise the device's
    // description is bound as given.
    root.Bind<platform::DeviceInfo>().FromInstance(std::make_shared<platform::DeviceInfo>(
        m_Platform.Settings ? platform::WithRegionSetting(m_Platform.Device, *m_Platform.Settings)
                            : m_Platform.Device));
    // The crash-report service and its native plug-ins: desktop stand-ins that write what they would
    // send. The service samples the device from its start.
    if (m_Platform.DataFolder) {
        auto crashReports = std::make_shared<platform::CrashReportsStandIn>(*m_Platform.DataFolder);
        Diagnostics::SentryOptionConfiguration(m_Platform.Device.DeviceId).Configure(*crashReports);
        root.Bind<platform::ICrashReports>().FromInstance(crashReports);
        // The same object as above under a second interface, so test crashes and ordinary reports
        // share one state.
        root.Bind<platform::ITestCrashPerformer>().FromInstance(crashReports);
        root.Bind<platform::ILogsReaderPlugin>().FromInstance(
            std::make_shared<platform::LogsReaderStandIn>(*m_Platform.DataFolder));
    }
    // The platform's side of web requests and links, ahead of the features.
    root.Install<WebRequestsInstaller>();
}

// Keeps the outgoing context for one more change, as objects of the old scene may still use its
// services while the new one is built. Going from scene A to B to C, A's context is released when
// C's is made.
void GameApplication::NewSceneContext() {
    m_PreviousScene = std::move(m_Scene);
    m_Scene = m_Contexts.CreateScene();
}

// Injects objects that were built before their context existed. It dereferences m_Scene, so
// NewSceneContext has to come first.
void GameApplication::InjectSceneObjects(engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootObjects()) {
        for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true)) {
            if (auto* injectable = dynamic_cast<IInjectable*>(component)) {
                injectable->InjectFrom(m_Scene->Container());
            }
        }
    }
}

void GameApplication::RegisterScenes() {
    engine::SceneManager& scenes = m_Engine->GetScenes();
    // Here the scene is built first, and the callback makes the context and injects the objects
    // afterwards. The callback holds the scene by reference, so the scene must still be alive when
    // it runs.
    scenes.Register(std::string(StartupScene), [this](engine::Scene& scene) {
        AsyncInstallBehaviour& installer = StartupScene::Build(scene, m_Contexts, [this, &scene] {
            NewSceneContext();
            InjectSceneObjects(scene);
        });
        installer.m_StepValues = m_StartupSteps;
    });
    auto settings = SceneTransfer::Settings::CreateDefault();
    // The context comes before the build, so that components are injected from the new context and
    // not from the last scene's.
    scenes.Register(settings->NewGameScene, [this](engine::Scene& scene) {
        NewSceneContext();
        NewGame::NewGameScene::Build(scene);
    });
    const std::pair<std::string, std::string> bare[] = {
        {settings->CoreScene, "GUI/CoreSceneTitle"},   {settings->GameOverScene, "GUI/GameOverSceneTitle"},
        {settings->IntroScene, "GUI/IntroSceneTitle"}, {settings->FinaleScene, "GUI/FinaleSceneTitle"},
        {settings->MetaScene, "GUI/MetaSceneTitle"},   {settings->GarageScene, "GUI/GarageSceneTitle"},
        {settings->YachtScene, "GUI/YachtSceneTitle"}, {settings->LogInScene, "GUI/LogInSceneTitle"},
    };
    for (const auto& [name, title] : bare) {
        const bool runsDays = name == settings->CoreScene;
        const bool restarts = name == settings->GameOverScene;
        // Name and title are captured as copies, since the array they come from is gone by the
        // time the scene loads.
        scenes.Register(name, [this, name = name, title = title, runsDays, restarts](engine::Scene& scene) {
            NewSceneContext();
            // A feature's own builder wins; the bare scene appears only when none is bound for
            // this name.
            if (!BuildFeatureScene(name, scene)) {
                BuildBareScene(scene, title, runsDays, restarts);
            }
        });
    }
}

// The first builder with a matching name is used and any later one ignored. The builders come from
// the current scene container, so this has to run after NewSceneContext; an empty list gives
// false.
bool GameApplication::BuildFeatureScene(const std::string& name, engine::Scene& scene) {
    for (const auto& builder : m_Scene->Container().ResolveAll<ISceneBuilder>()) {
        if (builder->SceneName() == name) {
            builder->Build(scene);
            return true;
        }
    }
    return false;
}

void GameApplication::Start() {
    // Ready long before the first scene that plays them.
    Quenby::Audio::SoundLibrary::Prepare();
    m_Engine->GetScenes().Load(StartupScene);
}

}  // namespace ProjectUtils
