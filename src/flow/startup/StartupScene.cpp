/*
 * Builds the object tree of the start-up screen in code and hands back the component that runs the
 * start-up sequence. The bug-report center is made first, on an object of its own, and is passed
 * on to the installer. One slider joins the parts: the installer receives it to show progress, and
 * the LoadingBar on the same object listens to it and rewrites the label. Nothing here starts the
 * sequence; Build only fills in the fields that the installer's Start will find.
 */
#include "flow/startup/StartupScene.h"

#include "devtools/diagnostics/DiagnosticCenterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "flow/startup/LoadingBar.h"
#include "frame/game/GameState.h"
#include "platform/ApplicationInfo.h"
#include "platform/DataFolder.h"
#include "platform/DeviceInfo.h"
#include "util/ui/kit/ScreenKit.h"

namespace ProjectUtils {

namespace {

// The bug-report center of the whole run, on an object of its own that outlives every scene.
std::shared_ptr<Diagnostics::DiagnosticCenterController> AddDiagnosticCenter(engine::Scene& scene,
                                                                             di::Contexts& contexts) {
    di::Container& root = contexts.Root();
    // Folder and device may be unbound: the center then gets an empty path and an empty device id.
    const auto folder = root.TryResolve<platform::DataFolder>();
    const auto device = root.TryResolve<platform::DeviceInfo>();
    engine::GameObject* object = scene.CreateObject("DiagnosticCenter");
    object->MarkPersistent();
    engine::Engine* engine = &object->GetEngine();
    // Game state, secrets and scene name are passed as functions, so the center sees what is bound
    // or active when it asks, not what was there when it was built. They hold a reference to the
    // root container and a pointer to the engine, so both must outlive the controller.
    auto controller = std::make_shared<Diagnostics::DiagnosticCenterController>(
        Diagnostics::DiagnosticCenterController::Services{
            .CrashReports = root.TryResolve<platform::ICrashReports>(),
            .Clock = root.TryResolve<platform::ILocalClock>(),
            .DataFolder = folder ? folder->Path() : std::filesystem::path(),
            .DeviceId = device ? device->DeviceId : std::string(),
            .GameState = [&root] { return std::shared_ptr<const GameState>(root.TryResolve<GameState>()); },
            .Secrets =
                [&root] {
                    return std::shared_ptr<const Diagnostics::BugReportSecrets>(
                        root.TryResolve<Diagnostics::BugReportSecrets>());
                },
            .SceneName = [engine] { return engine->GetScenes().GetActiveSceneName(); },
        });
    object->AddComponent<Diagnostics::DiagnosticCenterBehaviour>()->m_Controller = controller;
    return controller;
}

// The screen's texts: centred; taps go through them.
constexpr ScreenKit::TextStyle ScreenText = ScreenKit::TextStyle{.RaycastTarget = false}.Centred();

}  // namespace

AsyncInstallBehaviour& StartupScene::Build(engine::Scene& scene, di::Contexts& contexts,
                                           std::function<void()> runSceneContext) {
    auto diagnostics = AddDiagnosticCenter(scene, contexts);
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    ScreenKit::Stretch(*canvas);
    engine::widgets::Image* background = ScreenKit::Icon(*canvas);
    background->SetColour(BackgroundColour);
    background->SetRaycastTarget(false);

    ScreenKit::AddLabel(*canvas, "Title", {0.0f, 224.0f, 390.0f, 80.0f},
                        ScreenText.WithSize(36).WithColour(TextColour))
        ->SetText(platform::ApplicationInfo::Current().ProductName);

    // The panel sits in the middle of the 390 units the title spans: 45 + 300 + 45. The bar is
    // centred in the panel the same way: 30 + 240 + 30 = 300.
    engine::widgets::Image* panelImage =
        ScreenKit::AddIcon(*canvas, "Panel", {45.0f, 352.0f, 300.0f, 140.0f}, "panel");
    panelImage->SetRaycastTarget(false);
    engine::GameObject* panel = &panelImage->GetGameObject();

    engine::widgets::Image* barImage =
        ScreenKit::AddIcon(*panel, "ProgressBar", {30.0f, 100.0f, 240.0f, 20.0f}, "bar_background");
    barImage->SetRaycastTarget(false);
    engine::GameObject* barObject = &barImage->GetGameObject();
    engine::GameObject* fillArea = barObject->CreateChild("FillArea");
    ScreenKit::Stretch(*fillArea);
    engine::GameObject* fill = fillArea->CreateChild("Fill");
    ScreenKit::Stretch(*fill);
    ScreenKit::Icon(*fill, "bar_fill")->SetRaycastTarget(false);
    auto* slider = barObject->AddComponent<engine::widgets::Slider>();
    // The bar only displays progress, so it takes no input and has no transition look.
    slider->SetInteractable(false);
    slider->SetTransition(engine::widgets::Selectable::Transition::None);
    // The range ends at the LoadingBar's maximum, so a slider value reads directly as a percentage
    // and IsFull can compare the two.
    slider->SetRange(0.0f, LoadingBar::MaxValue);
    slider->SetFillRect(&fill->GetRectTransform());

    engine::widgets::Text* label = ScreenKit::AddLabel(*panel, "Percent", {0.0f, 14.0f, 300.0f, 40.0f},
                                                       ScreenText.WithSize(22).WithColour(LabelColour));
    // Shown until the LoadingBar's Start writes the same text.
    label->SetText("0%");

    auto* loadingBar = barObject->AddComponent<LoadingBar>();
    loadingBar->_slider = slider;
    loadingBar->_label = label;

    engine::GameObject* installerObject = canvas->CreateChild("Installer");
    auto* installer = installerObject->AddComponent<AsyncInstallBehaviour>();
    installer->m_ProgressBar = slider;
    // Only the address is kept, so the contexts must live as long as the installer uses them.
    installer->m_Contexts = &contexts;
    installer->m_DiagnosticCenterController = std::move(diagnostics);
    installer->m_SceneContext = std::move(runSceneContext);
    return *installer;
}

}  // namespace ProjectUtils
