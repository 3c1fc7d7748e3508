/*
 * Builds the cheat dialog's object tree in code and registers that builder under the template's
 * path. Build lays out the title, column headers, buttons, a column for the quests and a
 * switched-off pool, then gives the panel MakeField and MakeGrade, which it calls later to produce
 * hidden lines in that pool. The sizes here must agree with the heights CheatPanelField uses to
 * size itself.
 */
#include "meta/cheat/CheatTemplates.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "meta/cheat/CheatPanel.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace Meta::Cheat {

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr float PanelWidth = 370.0f;
constexpr float PanelHeight = 800.0f;
// 340, which leaves 15 on each side once Lines is placed at x 15.
constexpr float LineWidth = PanelWidth - 30.0f;
constexpr ScreenKit::TextStyle LeftText = Parts::PanelText.WithSize(14);

engine::widgets::Toggle* AddToggle(GameObject& line, const char* name, float x) {
    GameObject* object = line.CreateChild(name);
    ScreenKit::PlaceTopLeft(*object, x, 1.0f, 20.0f, 20.0f);
    auto* toggle = object->AddComponent<engine::widgets::Toggle>();
    engine::widgets::Image* box = ScreenKit::Icon(*object, "toggle_box");
    toggle->SetTargetGraphic(box);
    GameObject* check = object->CreateChild("Check");
    ScreenKit::Stretch(*check);
    auto* mark = ScreenKit::Icon(*check, "toggle_check");
    // The mark covers the box, so it must let clicks through to it.
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    return toggle;
}

GradeField* MakeGrade(GameObject& pool) {
    GameObject* line = pool.CreateChild("Grade");
    // 22 high like CheatPanelField's default GradeHeight, which Init multiplies by the number of
    // grades.
    ScreenKit::PlaceTopLeft(*line, 0.0f, 0.0f, LineWidth, 22.0f);
    auto* field = line->AddComponent<GradeField>();
    field->KeyLabel = ScreenKit::AddLabel(*line, "Key", {20.0f, 0.0f, 150.0f, 22.0f}, LeftText);
    // GradeField::OnEnable skips a null toggle, so the toggles must be set before the line is
    // enabled.
    field->m_Buy = AddToggle(*line, "Bought", 190.0f);
    field->m_FinishCooldown = AddToggle(*line, "Set", 240.0f);
    field->m_SelectGrade = AddToggle(*line, "Selected", 290.0f);
    line->SetActive(false);
    return field;
}

CheatPanelField* MakeField(GameObject& pool) {
    GameObject* line = pool.CreateChild("Line");
    ScreenKit::PlaceTopLeft(*line, 0.0f, 0.0f, LineWidth, 20.0f);
    auto* field = line->AddComponent<CheatPanelField>();
    field->KeyLabel = ScreenKit::AddLabel(*line, "Key", {0.0f, 0.0f, 200.0f, 20.0f}, LeftText.WithSize(15));
    GameObject* grades = line->CreateChild("Grades");
    ScreenKit::PlaceTopLeft(*grades, 0.0f, 20.0f, LineWidth, 0.0f);
    // Ties the bottom edge to the line's, so the container grows when Init resizes the line: with
    // two grades the line is 64 high and the container 44.
    grades->GetRectTransform().SetAnchorMin({0.0f, 0.0f});
    grades->GetRectTransform().SetOffsetMin({0.0f, 0.0f});
    grades->AddComponent<engine::widgets::VerticalLayoutGroup>()->SetChildControlSize(false, false);
    field->GradesContainer = grades;
    line->SetActive(false);
    return field;
}

void Build(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, PanelHeight});
    static_cast<void>(presenter);
    Parts::AddTitle(root)->SetText("Rocket cheats");
    // These positions are in the root, while the toggles sit in lines that begin at 15: the Bought
    // toggle at 190 lands at 205, under a header spanning 180 to 240.
    for (const auto& [label, x] :
         {std::pair{"Bought", 180.0f}, std::pair{"Set", 238.0f}, std::pair{"Selected", 280.0f}}) {
        ScreenKit::AddLabel(root, std::string(label) + "Header", {x, 50.0f, 60.0f, 18.0f},
                            LeftText.WithSize(11))
            ->SetText(label);
    }
    GameObject* lines = root.CreateChild("Lines");
    // 660 high, from 70 to 730, which keeps the last 70 free for the bottom buttons.
    ScreenKit::PlaceTopLeft(*lines, 15.0f, 70.0f, LineWidth, PanelHeight - 140.0f);
    auto* column = lines->AddComponent<engine::widgets::VerticalLayoutGroup>();
    // The group only places the quest lines; their heights come from CheatPanelField::Init.
    column->SetChildControlSize(false, false);
    GameObject* pool = root.CreateChild("Pool");
    pool->SetActive(false);

    auto* panel = root.AddComponent<CheatPanel>();
    panel->Container = lines;
    panel->Pool = pool;
    panel->FieldTemplate = MakeField;
    panel->GradeTemplate = MakeGrade;
    panel->SaveButton = Parts::AddBottomButton(root, "Save", 0.52f, 0.95f, "button");
    Parts::AddCaption(panel->SaveButton->GetGameObject(), 20)->SetText("Save");
    panel->CancelButton = Parts::AddBottomButton(root, "Cancel", 0.05f, 0.48f, "button_disabled");
    Parts::AddCaption(panel->CancelButton->GetGameObject(), 20)->SetText("Cancel");
    panel->CloseButton =
        ScreenKit::AddButton(root, "Close", {PanelWidth - 44.0f, 8.0f, 36.0f, 36.0f}, "clear_button");
}

}  // namespace

void CheatTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(CheatPanel.Path), &Build);
}

}  // namespace Meta::Cheat

#endif
