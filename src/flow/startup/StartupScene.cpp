#include "flow/startup/StartupScene.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "flow/scenes/SceneLayout.h"
#include "platform/ApplicationInfo.h"

namespace ProjectUtils {

AsyncInstallBehaviour& StartupScene::Build(engine::Scene& scene, di::Contexts& contexts,
                                           std::function<void()> runSceneContext) {
    using namespace Layout;
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    Stretch(*canvas);
    AddImage(*canvas, "", BackgroundColour)->SetRaycastTarget(false);

    engine::GameObject* title = canvas->CreateChild("Title");
    PlaceTopLeft(*title, 0.0f, 224.0f, 390.0f, 80.0f);
    AddText(*title, platform::ApplicationInfo::Current().ProductName, 36, TextColour);

    engine::GameObject* panel = canvas->CreateChild("Panel");
    PlaceTopLeft(*panel, 45.0f, 352.0f, 300.0f, 140.0f);
    AddImage(*panel, "panel")->SetRaycastTarget(false);

    engine::GameObject* barObject = panel->CreateChild("ProgressBar");
    PlaceTopLeft(*barObject, 30.0f, 100.0f, 240.0f, 20.0f);
    AddImage(*barObject, "bar_background")->SetRaycastTarget(false);
    engine::GameObject* fillArea = barObject->CreateChild("FillArea");
    Stretch(*fillArea);
    engine::GameObject* fill = fillArea->CreateChild("Fill");
    Stretch(*fill);
    AddImage(*fill, "bar_fill")->SetRaycastTarget(false);
    auto* slider = barObject->AddComponent<engine::widgets::Slider>();
    slider->SetInteractable(false);
    slider->SetTransition(engine::widgets::Selectable::Transition::None);
    slider->SetRange(0.0f, LoadingBar::MaxValue);
    slider->SetFillRect(&fill->GetRectTransform());

    engine::GameObject* labelObject = panel->CreateChild("Percent");
    PlaceTopLeft(*labelObject, 0.0f, 14.0f, 300.0f, 40.0f);
    auto* label = AddText(*labelObject, "0%", 22, LabelColour);

    auto* loadingBar = barObject->AddComponent<LoadingBar>();
    loadingBar->_slider = slider;
    loadingBar->_label = label;

    engine::GameObject* installerObject = canvas->CreateChild("Installer");
    auto* installer = installerObject->AddComponent<AsyncInstallBehaviour>();
    installer->m_ProgressBar = slider;
    installer->m_Contexts = &contexts;
    installer->m_SceneContext = std::move(runSceneContext);
    return *installer;
}

}  // namespace ProjectUtils
