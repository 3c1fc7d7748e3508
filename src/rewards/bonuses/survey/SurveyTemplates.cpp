/*
 * Builds the survey's two dialogs and its answer items in code and registers each builder under a
 * template path. A builder receives an empty root, adds children and components to it, and stores
 * pointers to them in the behaviours that use them later. The question dialog is built with an
 * empty list; its rows come from the two item templates.
 */
#include "rewards/bonuses/survey/SurveyTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "rewards/bonuses/survey/SurveyQuestionDialogBehaviour.h"
#include "rewards/bonuses/survey/SurveyVariantItemBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace SurveySystem {

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr engine::Vector2 StartSize{320.0f, 260.0f};
// The width also sets the list and item widths, each 340 - 60 = 280.
constexpr engine::Vector2 QuestionSize{340.0f, 520.0f};
// Shared by the items and the list's height, so the two stay in step.
constexpr float ItemHeight = 40.0f;

void BuildStart(GameObject& root) {
    Parts::BuildRoot(root, StartSize);
    engine::widgets::Text* title = Parts::AddTitle(root);
    ScreenKit::Translate(*title, "GUI/SurveyStartTitle");
    engine::widgets::Text* message = Parts::AddMessage(root, 90.0f, 70.0f);
    ScreenKit::Translate(*message, "GUI/SurveyStartMessage");
    // Created before the buttons because both click listeners capture it.
    auto* confirmation = root.AddComponent<GameView::DialogConfirmationBehaviour>();
    engine::widgets::Button* decline =
        Parts::AddBottomButton(root, "Decline", 0.0f, 0.5f, "button_secondary");
    engine::widgets::Text* declineLabel = Parts::AddCaption(decline->GetGameObject(), 22);
    ScreenKit::Translate(*declineLabel, "GUI/No");
    engine::widgets::Button* confirm = Parts::AddBottomButton(root, "Confirm", 0.5f, 1.0f, "button");
    engine::widgets::Text* confirmLabel = Parts::AddCaption(confirm->GetGameObject(), 22);
    ScreenKit::Translate(*confirmLabel, "GUI/Yes");
    // The listener is bound to the root's lifetime, since it holds a plain pointer to a component
    // on that root.
    confirm->OnClick.AddListener(root.GetLifetime(), [confirmation] { confirmation->Confirm(true); });
    decline->OnClick.AddListener(root.GetLifetime(), [confirmation] { confirmation->Confirm(false); });
    // The confirm label goes before the decline label here, although the buttons were made in the
    // other order.
    confirmation->SetLabels(title, message, confirmLabel, declineLabel);
}

void BuildQuestion(GameObject& root) {
    Parts::BuildRoot(root, QuestionSize);
    auto* dialog = root.AddComponent<SurveyQuestionDialogBehaviour>();
    dialog->TitleLabel = Parts::AddTitle(root);
    dialog->DetailsLabel = ScreenKit::AddLabel(root, "Details", {20.0f, 56.0f, QuestionSize.X - 40.0f, 40.0f},
                                               Parts::PanelText.WithSize(16));
    GameObject* list = root.CreateChild("Variants");
    // Height for seven rows with their spacing: 7 * (40 + 6) = 322. A question with more answers
    // needs a larger factor, and room for it in the panel.
    ScreenKit::PlaceTopLeft(*list, 30.0f, 104.0f, QuestionSize.X - 60.0f, 7 * (ItemHeight + 6.0f));
    auto* layout = list->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetSpacing(6.0f);
    // The layout sets the width of the rows but not their height, so each row keeps the height
    // given in BuildItem.
    layout->SetChildControlSize(true, false);
    layout->SetChildForceExpand(true, false);
    dialog->VariantsList = list;
    // BuildItem does not attach its toggle to a group, so whoever creates the rows has to join
    // them to this one for the choice to be exclusive.
    dialog->VariantsMenu = list->AddComponent<engine::widgets::ToggleGroup>();
    engine::widgets::Button* send = Parts::AddBottomButton(root, "Send", 0.15f, 0.85f, "button");
    dialog->ActivateLabel = Parts::AddCaption(send->GetGameObject(), 22);
    auto* states = send->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = send;
    // The same caption is used twice: the dialog sets its text, and the button states work on it
    // as well.
    states->m_Label = dialog->ActivateLabel;
    states->m_NormalState = {"button", "button", std::nullopt};
    states->m_DisabledState = {"button_disabled", "button_disabled", std::nullopt};
    dialog->ActivateButton = states;
    send->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Activate(); });
}

// Builds both kinds of answer row, which differ only in background sprite and normal text colour.
void BuildItem(GameObject& root, const char* sprite, engine::Rgba normal) {
    root.GetRectTransform().SetSizeDelta({QuestionSize.X - 60.0f, ItemHeight});
    ScreenKit::Icon(root, sprite);
    GameObject* check = root.CreateChild("Selected");
    ScreenKit::Stretch(*check);
    engine::widgets::Image* selected = ScreenKit::Icon(*check, "button");
    // The check image and the label ignore the pointer, so neither covers the row's own background
    // when it is pressed.
    selected->SetRaycastTarget(false);
    auto* toggle = root.AddComponent<engine::widgets::Toggle>();
    // As the toggle's graphic, this image is shown only while the toggle is on.
    toggle->SetGraphic(selected);
    auto* item = root.AddComponent<SurveyVariantItemBehaviour>();
    item->Toggle = toggle;
    GameObject* label = root.CreateChild("Label");
    ScreenKit::Stretch(*label);
    item->Label = ScreenKit::Label(*label, Parts::PanelText.WithSize(18).Centred());
    item->Label->SetRaycastTarget(false);
    // Only the normal colour is set here; the selected one keeps the behaviour's default.
    item->NormalTextColor = normal;
}

}  // namespace

void SurveyTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(StartPath), &BuildStart);
    templates.Register(std::string(QuestionPath), &BuildQuestion);
    // The lambda supplies the sprite and colour, because a registered builder takes the root
    // alone.
    templates.Register(std::string(VariantItemPath), [](GameObject& root) {
        BuildItem(root, "button_secondary", {0x4A, 0x3B, 0x2F, 0xFF});
    });
    templates.Register(std::string(SkipVariantItemPath), [](GameObject& root) {
        BuildItem(root, "button_disabled", {0x7A, 0x70, 0x66, 0xFF});
    });
}

}  // namespace SurveySystem
