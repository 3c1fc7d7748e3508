#include "ui/items/requirements/panel/RequirementsPanelTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextMarkup.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/PanelParts.h"
#include "ui/items/activation/CoreItemActivationBehaviour.h"
#include "ui/items/cells/CellUpdaterBehaviour.h"
#include "ui/items/cells/RequirementsBehaviour.h"
#include "ui/items/cells/StateViewComponent.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/cells/payment/MonthlyPaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/OneTimePaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/PaymentProviderBehaviour.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/requirements/panel/RequirementsTransferBehaviour.h"
#include "ui/items/requirements/views/RequirementsListBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace ItemsView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::PlaceTopLeft;
using ScreenKit::Translate;

constexpr float Width = 600.0f;

// Read from the left, unlike the panels' centred texts.
constexpr ScreenKit::TextStyle LeftText = GameView::PanelParts::PanelText.Aligned(
    engine::widgets::HorizontalAlignment::Left, engine::widgets::VerticalAlignment::Middle);

// A caption a little inside its button.
constexpr ScreenKit::TextStyle ButtonText = GameView::PanelParts::CaptionText.WithSize(22);

void BuildPanel(GameObject& root, bool premium, float height) {
    GameView::DialogPresenterBehaviour* presenter =
        GameView::PanelParts::BuildRoot(root, {Width, height}, premium ? "premium_cell" : "panel");

    GameObject* icon = root.CreateChild("Icon");
    PlaceTopLeft(*icon, 24, 24, 120, 120);
    auto* image = ScreenKit::Icon(*icon);
    icon->AddComponent<IconBehaviour>()->m_Icon = image;

    TextProviderBehaviour::AddTo(
        *ScreenKit::AddLabel(root, "Title", {160, 24, Width - 184, 40}, LeftText.WithSize(28)),
        TextProviderBehaviour::TextTag::Title);
    TextProviderBehaviour::AddTo(
        *ScreenKit::AddLabel(root, "Details", {160, 68, Width - 184, 76}, LeftText.WithSize(20)),
        TextProviderBehaviour::TextTag::Details);

    // The price of taking it and what it earns or costs a month.
    auto* payments = root.AddComponent<PaymentProviderBehaviour>();
    Text* oneTimeLabel = ScreenKit::AddLabel(root, "OneTime", {24, 160, 270, 32}, LeftText.WithSize(20));
    auto* oneTime = oneTimeLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
    oneTime->m_Format.m_LocalizationPattern = "GUI/Price";
    oneTime->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
    ScreenKit::BindText(oneTime->m_OnValueChanged, *oneTimeLabel);
    Text* monthlyLabel = ScreenKit::AddLabel(root, "Monthly", {306, 160, 270, 32}, LeftText.WithSize(20));
    auto* monthly = monthlyLabel->GetGameObject().AddComponent<MonthlyPaymentFormatterBehaviour>();
    monthly->m_PaymentFormat.m_LocalizationPattern = "GUI/PerMonth";
    monthly->m_DurationFormat.m_LocalizationPattern = "GUI/ForMonths";
    ScreenKit::BindText(monthly->m_OnValueChanged, *monthlyLabel);
    payments->m_Targets = {oneTime, monthly};

    // Every line of the item, met or not, each with its live check mark.
    GameObject* requirements = root.CreateChild("Requirements");
    PlaceTopLeft(*requirements, 24, 204, Width - 48, height - 204 - 96);
    // One line under the other, each of the line template's own size.
    auto* grid = requirements->AddComponent<engine::widgets::GridLayoutGroup>();
    grid->SetCellSize({Width - 48, 40});
    grid->SetSpacing({4, 4});
    auto* lines = requirements->AddComponent<RequirementsView::RequirementsListBehaviour>();
    lines->m_Container = requirements;
    auto* requirementsView = root.AddComponent<RequirementsBehaviour>();
    requirementsView->m_ContentPanel = requirements;
    requirementsView->m_RequirementsList = lines;

    const float buttonsY = height - 80;
    engine::widgets::Button* close =
        ScreenKit::AddButton(root, "Close", {24, buttonsY, 120, 56}, "button_secondary");
    ScreenKit::AddLabel(close->GetGameObject(), "Label", {8, 0, 104, 56}, ButtonText)
        ->SetText("\xE2\x9C\x95");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });

    engine::widgets::Button* find =
        ScreenKit::AddButton(root, "FindButton", {160, buttonsY, 200, 56}, "button_secondary");
    GameObject& findObject = find->GetGameObject();
    Translate(*ScreenKit::AddLabel(findObject, "Label", {8, 0, 184, 56}, ButtonText),
              RequirementsPanelTemplates::TransferKey);
    auto* transfer = findObject.AddComponent<RequirementsTransferBehaviour>();
    transfer->m_Button = &findObject;
    find->OnClick.AddListener(findObject.GetLifetime(), [transfer] { transfer->Transfer(); });

    engine::widgets::Button* take =
        ScreenKit::AddButton(root, "TakeButton", {Width - 224, buttonsY, 200, 56}, "button");
    GameObject& takeObject = take->GetGameObject();
    Translate(*ScreenKit::AddLabel(takeObject, "Label", {8, 0, 184, 56}, ButtonText),
              RequirementsPanelTemplates::TakeKey);
    auto* activation = takeObject.AddComponent<CoreItemActivationBehaviour>();
    take->OnClick.AddListener(takeObject.GetLifetime(), [activation] { activation->ActivateFromDialog(); });

    // Only an item that can be taken shows its take button.
    auto* states = root.AddComponent<StateViewComponent>();
    states->m_Targets = {
        {InventoryItem::State::Available, &take->GetGameObject()},
        {InventoryItem::State::Premium, &take->GetGameObject()},
    };
    root.AddComponent<CellUpdaterBehaviour>();
}

engine::Templates::Build MakePanel(bool premium, float height) {
    return [premium, height](GameObject& root) { BuildPanel(root, premium, height); };
}

}  // namespace

void RequirementsPanelTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Panel), MakePanel(false, 560));
    templates.Register(std::string(PremiumPanel), MakePanel(true, 560));
    templates.Register(std::string(PanelWithCharacter), MakePanel(false, 560));
    templates.Register(std::string(PremiumPanelWithCharacter), MakePanel(true, 560));
    templates.Register(std::string(PanelRichestPerson), MakePanel(false, 600));
}

}  // namespace ItemsView
