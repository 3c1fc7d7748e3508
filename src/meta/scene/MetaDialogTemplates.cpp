/*
 * Registers two builders that assemble the launch refusal dialogs in code when their templates are
 * used. Both start from one frame with title, message and Ok button. The goals dialog adds a
 * container and a behaviour that is given the container and a function for making rows.
 */
#include "meta/scene/MetaDialogTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "meta/scene/RocketLaunchGoalsDialogBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace Meta::UI {

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr float PanelWidth = 340.0f;
constexpr float PanelHeight = 340.0f;

GameView::DialogPresenterBehaviour* BuildFrame(GameObject& root, const char* message) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, PanelHeight});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/MetaSceneTitle");
    ScreenKit::Translate(*Parts::AddMessage(root, 96.0f, 70.0f), message);
    auto* ok = Parts::AddBottomButton(root, "Ok", 0.2f, 0.8f, "button");
    ScreenKit::Translate(*Parts::AddCaption(ok->GetGameObject(), 22), "GUI/Ok");
    // The presenter is captured as a plain pointer, so it has to live as long as the button can be
    // tapped.
    ok->OnClick.AddListener([presenter] { presenter->Close(); });
    return presenter;
}

void BuildNotCompleted(GameObject& root) {
    BuildFrame(root, "GUI/MetaNotCompletedMsg");
}

void BuildLaunchGoals(GameObject& root) {
    BuildFrame(root, "GUI/MetaLaunchGoalsMsg");
    GameObject* goals = root.CreateChild("Goals");
    // A margin of 20 on both sides leaves 300 of the 340 width; the list ends at 170 + 90 = 260,
    // above the lowest 80.
    ScreenKit::PlaceTopLeft(*goals, 20.0f, 170.0f, PanelWidth - 40.0f, 90.0f);
    // The group must not size its children, so each row keeps the 300 by 28 set below.
    goals->AddComponent<engine::widgets::VerticalLayoutGroup>()->SetChildControlSize(false, false);
    auto* list = root.AddComponent<RocketLaunchGoalsDialogBehaviour>();
    list->m_ListContainer = goals;
    list->m_RowTemplate = [](GameObject& container, const ILaunchGoal& goal) {
        GameObject* row = container.CreateChild(goal.Name());
        ScreenKit::PlaceTopLeft(*row, 0.0f, 0.0f, PanelWidth - 40.0f, 28.0f);
        // The goal's name doubles as the tail of its translation key, so each name needs an entry
        // under "Goals/".
        ScreenKit::Translate(*ScreenKit::Label(*row, Parts::PanelText.WithSize(18)), "Goals/" + goal.Name());
    };
}

}  // namespace

void MetaDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(NotCompleted.Path), &BuildNotCompleted);
    templates.Register(std::string(LaunchGoals.Path), &BuildLaunchGoals);
}

}  // namespace Meta::UI
