#include "meta/scene/MetaSceneBuilder.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/scene/MetaBackBehaviour.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueuePresentOnDialogCloseBehaviour.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "shell/tasks/TasksQueuePresenterBehaviour.h"
#include "util/audio/SoundLibrary.h"
#include "util/ui/kit/ScreenKit.h"

namespace MetaGame {

namespace {

constexpr engine::Rgba Sky{0x1B, 0x27, 0x45, 0xFF};
constexpr ScreenKit::TextStyle SceneText =
    ScreenKit::TextStyle{.Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .RaycastTarget = false}.Centred();

}  // namespace

void MetaSceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    Quenby::Audio::SoundLibrary::AddTo(*canvas);
    ScreenKit::Stretch(*canvas);
    engine::widgets::Image* background = ScreenKit::Icon(*canvas);
    background->SetColour(Sky);
    background->SetRaycastTarget(false);

    ScreenKit::Translate(
        *ScreenKit::AddLabel(*canvas, "Title", {20.0f, 90.0f, 350.0f, 60.0f}, SceneText.WithSize(36)),
        "GUI/MetaSceneTitle");
    ScreenKit::AddIcon(*canvas, "Rocket", {135.0f, 260.0f, 120.0f, 120.0f}, "meta_rocket")
        ->SetRaycastTarget(false);

    engine::GameObject* back = canvas->CreateChild("BackButton");
    ScreenKit::PlaceTopLeft(*back, 16.0f, 24.0f, 56.0f, 56.0f);
    auto* button = ScreenKit::Button(*back, "nav_back_button");
    ScreenKit::AddIcon(*back, "Icon", {10.0f, 10.0f, 36.0f, 36.0f}, "nav_back")->SetRaycastTarget(false);
    auto* behaviour = back->AddComponent<MetaBackBehaviour>();
    button->OnClick.AddListener([behaviour] { behaviour->Back(); });

    // The spaceport and the rocket's other tasks run from these reports.
    canvas->AddComponent<GameTasks::TasksQueuePresentOnEnterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::MetaOnEnter));
    canvas->AddComponent<GameTasks::TasksQueuePresenterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::Meta));
    canvas->AddComponent<GameTasks::TasksQueuePresentOnDialogCloseBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::Meta));

    auto* install = canvas->AddComponent<GameView::GameSceneInstallBehaviour>();
    install->m_Target = canvas;
}

}  // namespace MetaGame
